#pragma once

#include "game/widgets/popups/button_popup.h"

namespace orvale {

struct RetirePopupReceptionData : PopupReceptionDataBase {
    /// Runs when the player confirms.
    std::function<void()> onCloseAction;
};

/// Asks before a shift is given up. Confirmed, it lifts its pause and stays on the screen until the scene is left.
class RetirePopup final : public ButtonPopup {
    std::string PauseTag() const override { return "RetirePopup"; }
    void Setup() override;

    void OnRetireDecision();

    Ref<ButtonEx> _decisionButton;
    Ref<ButtonEx> _backButton;

    ORVALE_FIELDS(RetirePopup, ButtonPopup, _decisionButton, _backButton)
};

}  // namespace orvale
