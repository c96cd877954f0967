#pragma once

#include "game/widgets/popups/button_popup.h"

namespace orvale {

/// Says that a download failed. What follows its close is the caller's.
class ConnectionFailurePopup final : public ButtonPopup {
    std::string PauseTag() const override { return "CacheClearPopup"; }
    void Setup() override { CloseOnRelease(_decisionButton); }

    Ref<ButtonEx> _decisionButton;

    ORVALE_FIELDS(ConnectionFailurePopup, ButtonPopup, _decisionButton)
};

/// Congratulates the player.
class CompletePopupController final : public ButtonPopup {
    std::string PauseTag() const override { return "CompletePopup"; }
    void Setup() override { CloseOnRelease(_getitButton); }

    Ref<ButtonEx> _getitButton;

    ORVALE_FIELDS(CompletePopupController, ButtonPopup, _getitButton)
};

}  // namespace orvale
