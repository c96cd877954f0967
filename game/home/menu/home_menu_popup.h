#pragma once

#include <functional>

#include "game/widgets/popups/button_popup.h"

namespace orvale {

struct HomeMenuPopupReceptionData : PopupReceptionDataBase {
    /// Runs after every apply of the options.
    std::function<void()> onApplyAction;
    bool isMulti = false;
};

/// The menu of the mode select and of both homes: the options, and leaving the game. It needs no reception data.
class HomeMenuPopup final : public ButtonPopup {
    std::string PauseTag() const override { return "HomeMenuPopup"; }
    void Setup() override;
    void OnOpenOption();

    Ref<ButtonEx> _closeButton;
    Ref<ButtonEx> _optionButton;
    Ref<ButtonEx> _quitButton;

    ORVALE_FIELDS(HomeMenuPopup, ButtonPopup, _closeButton, _optionButton, _quitButton)
};

}  // namespace orvale
