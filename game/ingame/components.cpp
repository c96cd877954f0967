/*
 * Hands the component types of a shift's scene to the engine's `ComponentRegistry` in one
 * function, which keeps no state and has its calls grouped by the part of the shift that the types
 * serve.
 */
#include "game/ingame/components.h"

#include "engine/scene/component_registry.h"
#include "game/ingame/ambience/in_game_ambience_sound_controller.h"
#include "game/ingame/failure/failure_effect_controller.h"
#include "game/ingame/flow/in_game_scene_entry.h"
#include "game/ingame/hud/in_game_ui_manager.h"
#include "game/ingame/pause/pause_popup_controller.h"
#include "game/ingame/pause/retire_popup.h"
#include "game/ingame/view/background_controller.h"
#include "game/ingame/view/camera_view_controller.h"
#include "game/ingame/view/display_mode_controller.h"
#include "game/ingame/view/in_game_effect_manager.h"
#include "game/ingame/view/thermography_filter_controller.h"

namespace orvale {

// The template arguments are the whole list: a class is registered here by being named in one of
// these calls, and its header is included above so that the type is known.
void RegisterInGameComponents() {
    ComponentRegistry::Add<InGameSceneEntry, PausePopupController, RetirePopup>();
    ComponentRegistry::Add<CameraViewController, DisplayModeController, InGameEffectManager, BackgroundController,
                           ThermographyFilterController, InGameAmbienceSoundController>();
    // The switch-off element is named beside its base because a derived class is a separate type
    // as a template argument.
    ComponentRegistry::Add<FailureEffectController, FailureEffectElement, FailureEffectTvOffElement>();
    ComponentRegistry::Add<InGameUIManager, InGameTipsController, ReportResultController, LeftClickEffectController,
                           LeftClickReportingController>();
}

}  // namespace orvale
