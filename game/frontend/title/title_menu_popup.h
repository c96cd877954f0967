#pragma once

#include "game/widgets/popups/button_popup.h"

namespace orvale {

/// The title's menu: settings, member information, sign-out and cache clearing. It stays open under each of them.
class TitleMenuPopup final : public ButtonPopup {
    std::string PauseTag() const override { return "TitleMenuPopup"; }
    void Setup() override;

    void RefreshLogoutButton() const;
    Task<> OnLogout();
    static Task<> OnCacheClear();

    Ref<ButtonEx> _closeButton;
    Ref<ButtonEx> _optionButton;

    /// Opens the member information.
    Ref<ButtonEx> _registerMenuButton;
    Ref<ButtonEx> _logoutButton;
    Ref<ButtonEx> _cacheClearButton;

    ORVALE_FIELDS(TitleMenuPopup, ButtonPopup, _closeButton, _optionButton, _registerMenuButton, _logoutButton,
                  _cacheClearButton)
};

}  // namespace orvale
