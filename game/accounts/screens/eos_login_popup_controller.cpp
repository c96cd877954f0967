#include "game/accounts/screens/eos_login_popup_controller.h"

#include <algorithm>
#include <array>

#include "engine/system/unicode.h"
#include "engine/system/url_opener.h"
#include "engine/tasks/wait.h"
#include "framework/core/popups/popup_manager.h"
#include "framework/online/login/eos_login_controller.h"
#include "game/accounts/memory/auto_login_gate.h"
#include "game/widgets/popups/connecting_popup_controller.h"

namespace orvale {
namespace {

constexpr const char* ConnectingPopupKey = "ConnectingPopup";
constexpr float ErrorMessageSeconds = 1;

bool IsCancelledOrTimeout(std::string_view message) {
    const std::string lower = Unicode::ToLower(message);
    return std::ranges::any_of(std::array{"cancel", "timed out", "timeout"},
                               [&](const char* words) { return lower.find(words) != lower.npos; });
}

}  // namespace

void EosLoginPopupController::Setup() {
    if (_isInitialize) return;
    _errorMessageTextController->SetEnable(false);
    CloseOnRelease(_cancelButton);
    OnRelease(_policyButton, [this] { ShowPolicy(); });
    SetupLoginScreenAsync().Forget();
}

Task<> EosLoginPopupController::SetupLoginScreenAsync() {
    co_await _loginUIController->InitializeAsync(0);
    _loginUIController->CloseAction = [this] { ClosePopup(); };
    _loginUIController->LoginSuccessAction = [this] { OnLoginSuccess(); };
    _loginUIController->LoginFailureAction = [this](const std::string& error) { OnLoginFailure(error); };
    _loginUIController->OnLoadingStateChanged = [this](bool isLoading) { OnLoadingStateChanged(isLoading); };
}

void EosLoginPopupController::OnClose() {
    _loginUIController->CloseAction = nullptr;
    _loginUIController->LoginSuccessAction = nullptr;
    _loginUIController->LoginFailureAction = nullptr;
    _loginUIController->OnLoadingStateChanged = nullptr;
    OnLoadingStateChanged(false);
    _ctsHelper.Dispose();
    if (const auto controller = EOSLoginController::Instance()) controller->CancelLogin();
    ButtonPopup::OnClose();
}

void EosLoginPopupController::OnLoadingStateChanged(bool isLoading) {
    _connectingWanted = isLoading;
    const auto popups = PopupManager::Instance();
    if (!isLoading) return popups->HidePopup(ConnectingPopupKey);
    if (popups->IsPopupShowing(ConnectingPopupKey)) return;

    // The attempt may be over, and this popup gone, before that one's template has loaded.
    const auto hideIfLate = [self = Ref<EosLoginPopupController>(this), popups](const auto&) {
        if (!self || !self->_connectingWanted) popups->HidePopup(ConnectingPopupKey);
    };
    popups->ShowPopup(ConnectingPopupController::MouldName, ConnectingPopupKey, {.isStretch = true},
                      std::make_shared<ConnectingPopupReceptionData>(ConnectingPopupType::Connecting), hideIfLate);
}

void EosLoginPopupController::OnLoginSuccess() {
    AutoLoginGate::SetLoggedInFlag(true);
    ClosePopup();
}

void EosLoginPopupController::OnLoginFailure(const std::string& error) {
    if (!IsCancelledOrTimeout(error)) ShowErrorMessage().Forget();
}

Task<> EosLoginPopupController::ShowErrorMessage() {
    const auto message = _errorMessageTextController;
    message->SetEnable(true);
    co_await WasCancelled(Delay(ErrorMessageSeconds, _ctsHelper.Token()));
    if (message) message->SetEnable(false);
}

void EosLoginPopupController::ShowPolicy() const {
    UrlOpener::Instance().Open(_policyUrl);
}

}  // namespace orvale
