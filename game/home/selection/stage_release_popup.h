#pragma once

#include "game/widgets/popups/button_popup.h"

namespace orvale {

/// Tells the player that a locked site has opened.
class StageReleasePopup final : public ButtonPopup {
    std::string PauseTag() const override { return "StageReleasePopup"; }
    void Setup() override { CloseOnRelease(_closeButton); }

    Ref<ButtonEx> _closeButton;

    ORVALE_FIELDS(StageReleasePopup, ButtonPopup, _closeButton)
};

}  // namespace orvale
