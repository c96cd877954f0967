/*
 * Registers the component classes of the options screen with the engine's registry in one call:
 * the tabs, then the language and stepper controls, then the controller with its popup and its
 * scene entry. OptionContentBase is present only through its subclasses.
 */
#include "game/options/components.h"

#include "engine/scene/component_registry.h"
#include "game/options/credit_option_content.h"
#include "game/options/graphic_option_content.h"
#include "game/options/option_localization_controller.h"
#include "game/options/option_popup.h"
#include "game/options/option_scene_entry.h"
#include "game/options/privacy_policy_option_content.h"
#include "game/options/sound_option_content.h"

namespace orvale {

void RegisterOptionComponents() {
    ComponentRegistry::Add<GraphicOptionContent, SoundOptionContent, CreditOptionContent, PrivacyPolicyOptionContent,
                           DummyOptionContent>();
    ComponentRegistry::Add<OptionStepper, OptionLocalizationController>();
    ComponentRegistry::Add<OptionController, OptionPopup, OptionSceneEntry>();
}

}  // namespace orvale
