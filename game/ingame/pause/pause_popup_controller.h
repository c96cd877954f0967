#pragma once

#include "engine/ui/layout/grid_layout.h"
#include "game/widgets/popups/button_popup.h"

namespace orvale {

/// The menu over a paused shift: the instructions, the options, and the way out for whoever may take it.
class PausePopupController final : public ButtonPopup {
public:
    /// Lets the shift's clock run again.
    void OnClose() override;

private:
    std::string PauseTag() const override { return "PausePopup"; }
    void Setup() override;

    void OnOpenOption();
    void OnRetire();

    Ref<ButtonEx> _closeButton;
    Ref<GridLayout> _gridLayoutGroup;
    Ref<ButtonEx> _operatingInstructionsButton;
    Ref<ButtonEx> _multiOperatingInstructionsButton;
    Ref<ButtonEx> _optionButton;
    Ref<ButtonEx> _retireButton;

    ORVALE_FIELDS(PausePopupController, ButtonPopup, _closeButton, _gridLayoutGroup, _operatingInstructionsButton,
                  _multiOperatingInstructionsButton, _optionButton, _retireButton)
};

}  // namespace orvale
