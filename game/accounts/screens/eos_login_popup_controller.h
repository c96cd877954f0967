#pragma once

#include <string>
#include <string_view>

#include "framework/core/state/cts_helper.h"
#include "game/accounts/screens/eos_login_ui_controller.h"
#include "game/widgets/popups/button_popup.h"

namespace orvale {

/// The popup "EosLoginPopup". It closes by itself once the player is signed in, and stays open after a failure.
class EosLoginPopupController final : public ButtonPopup {
public:
    void OnClose() override;

private:
    std::string PauseTag() const override { return "EosLoginPopup"; }
    void Setup() override;
    Task<> SetupLoginScreenAsync();

    void OnLoadingStateChanged(bool isLoading);
    void OnLoginSuccess();
    void OnLoginFailure(const std::string& error);
    Task<> ShowErrorMessage();
    void ShowPolicy() const;

    Ref<TextControllerBase> _errorMessageTextController;
    Ref<ButtonEx> _cancelButton;
    Ref<ButtonEx> _policyButton;
    Ref<EosLoginUIController> _loginUIController;
    std::string _policyUrl;

    CtsHelper _ctsHelper;
    bool _connectingWanted = false;

    ORVALE_FIELDS(EosLoginPopupController, ButtonPopup, _errorMessageTextController, _cancelButton, _policyButton,
                  _loginUIController, _policyUrl)
};

}  // namespace orvale
