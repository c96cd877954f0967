#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/ui/controls/toggle.h"
#include "framework/presentation/controls/button_ex.h"
#include "game/effects/hud/select_arrow_controller.h"
#include "game/effects/text/text_effect_intuitive.h"
#include "game/options/option_content_base.h"

namespace orvale {

/// The options screen: tabs that edit copies of the settings, an apply that saves them, and a back that drops them.
/// Its owner initialises it once and then updates it every frame.
class OptionController final : public CustomComponent {
public:
    struct ToggleEntry {
        Ref<Toggle> toggle;
        Ref<OptionContentBase> content;

        /// Optional: makes the label of the chosen tab flicker.
        Ref<TextEffectIntuitive> textEffect;

        ORVALE_RECORD(ToggleEntry, toggle, content, textEffect)
    };

    Task<> InitializeAsync(float deltaTime) override;
    Task<> UpdateAsync(float deltaTime) override;

    bool IsDirty() const;
    void OnApply();
    void OnBack();

    Event<> OnApplyAction;
    Event<> OnBackAction;

private:
    void OnToggle(const ToggleEntry& entry, bool isOn);

    /// In the order of the tabs; the screen opens on the first.
    std::vector<ToggleEntry> _optionToggles;
    Ref<SelectArrowController> _selectArrowController;
    Ref<ButtonEx> _backButton;
    Ref<ButtonEx> _applyButton;
    Ref<OptionContentBase> _graphicOptionContent;
    Ref<OptionContentBase> _soundOptionContent;
    Ref<OptionContentBase> _creditOptionContent;
    Ref<OptionContentBase> _privacyPolicyOptionContent;

    Ref<Toggle> _lastToggle;

    ORVALE_FIELDS(OptionController, CustomComponent, _optionToggles, _selectArrowController, _backButton, _applyButton,
                  _graphicOptionContent, _soundOptionContent, _creditOptionContent, _privacyPolicyOptionContent)
};

}  // namespace orvale
