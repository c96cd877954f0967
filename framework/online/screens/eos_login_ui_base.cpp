/*
 * Runs a login attempt as seen from the screen. A provider button passes `CanStartLogin` and hands
 * the request to `EOSLoginController`; the outcome comes back only through the controller's
 * events, heard between `OnEnable` and `OnDisable`. The started event shows loading, switches the
 * buttons off and arms a timer, and either outcome disarms it.
 */
#include "framework/online/screens/eos_login_ui_base.h"

#include "engine/tasks/wait.h"
#include "framework/online/login/eos_login_controller.h"
#include "framework/online/online_log.h"
#include "framework/presentation/controls/button_ex_func.h"

namespace orvale {
namespace {

constexpr OnlineLog Logger{"EOSLoginUI"};

}  // namespace

Task<> EOSLoginUIBase::InitializeAsync(float deltaTime) {
    co_await CustomComponent::InitializeAsync(deltaTime);
    for (const auto& [name, button] : _loginButtons) {
        // The handler keeps its own copy of `name`, since the loop's binding is gone by the time a
        // button is released.
        if (button) ButtonExFunc::ObservePointerUpAddTo(button, [this, name] { StartLoginWithProvider(name); }, this);
    }
    if (_closeButton) ButtonExFunc::ObservePointerUpAddTo(_closeButton, [this] { OnCloseButtonClicked(); }, this);
}

void EOSLoginUIBase::SetLoginButtonPointerUpSe(AudioLoadType audioType, const std::string& accessKey) {
    for (const auto& [name, button] : _loginButtons) {
        if (button) button->SetPointerUpSe(audioType, accessKey);
    }
}

void EOSLoginUIBase::OnEnable() {
    if (const auto controller = EOSLoginController::Instance()) {
        controller->OnLoginStarted.Subscribe(this, &EOSLoginUIBase::OnLoginStarted);
        controller->OnLoginSucceeded.Subscribe(this, &EOSLoginUIBase::OnLoginSucceeded);
        controller->OnLoginFailed.Subscribe(this, &EOSLoginUIBase::OnLoginFailed);
    }
    // Catches up with an attempt that began or ended while the screen was disabled and not
    // listening.
    UpdateUIState();
}

void EOSLoginUIBase::OnDisable() {
    // Stops the timer even when the controller is already gone. The attempt itself is not
    // cancelled here.
    CancelLoginTimeout();
    if (const auto controller = EOSLoginController::Instance()) {
        controller->OnLoginStarted.Unsubscribe(this);
        controller->OnLoginSucceeded.Unsubscribe(this);
        controller->OnLoginFailed.Unsubscribe(this);
    }
}

void EOSLoginUIBase::OnCloseButtonClicked() {
    if (const auto action = CloseAction) action();
}

void EOSLoginUIBase::StartLoginWithProvider(const std::string& name) {
    // Also guards the dereferences below, because it is false when there is no controller.
    if (!CanStartLogin()) return;
    const auto controller = EOSLoginController::Instance();
    if (name == EpicLoginProvider::Name) return controller->StartLogin(std::make_shared<EpicLoginProvider>(false));
    // The other providers are looked up by the controller under the button's key. A refusal goes
    // straight to the error hook.
    if (!controller->StartLogin(name)) HandleLoginError("Provider not available: " + name);
}

bool EOSLoginUIBase::CanStartLogin() {
    const auto controller = EOSLoginController::Instance();
    if (!controller) {
        Logger.Warning("EOSLoginController is not assigned");
        return false;
    }
    if (controller->IsLoggingIn()) Logger.Warning("Login is already in progress");
    return !controller->IsLoggingIn();
}

void EOSLoginUIBase::OnLoginStarted() {
    ShowLoading(true);
    SetButtonsInteractable(false);
    StartLoginTimeout();
    Logger.Info("Login started");
}

void EOSLoginUIBase::OnLoginSucceeded() {
    CancelLoginTimeout();
    ShowLoading(false);
    Logger.Info("Login succeeded: {}", EOSLoginController::Instance()->LocalProductUserId());
    // The screen's own hook runs before the owner's callback, which may close the screen.
    HandleLoginSuccess();
    // A copy, here and elsewhere: the owner clears its callbacks from inside them when it closes.
    if (const auto action = LoginSuccessAction) action();
}

void EOSLoginUIBase::OnLoginFailed(const std::string& error) {
    CancelLoginTimeout();
    ShowLoading(false);
    SetButtonsInteractable(true);
    Logger.Warning("Login failed: {}", error);
    HandleLoginError(error);
    if (const auto action = LoginFailureAction) action(error);
}

void EOSLoginUIBase::ShowLoading(bool show) {
    if (const auto action = OnLoadingStateChanged) action(show);
}

void EOSLoginUIBase::SetButtonsInteractable(bool isInteractable) {
    for (const auto& [name, button] : _loginButtons) {
        if (button) button->SetInteractable(isInteractable);
    }
}

void EOSLoginUIBase::UpdateUIState() {
    const auto controller = EOSLoginController::Instance();
    if (!controller) return;
    ShowLoading(controller->IsLoggingIn());
    SetButtonsInteractable(!controller->IsLoggingIn());
}

void EOSLoginUIBase::StartLoginTimeout() {
    // Ends an earlier timer, so that one at most is running. The token must be taken after this
    // reset, or it would belong to the cancelled wait. With the default of 180 the attempt is
    // cancelled after 180 s; with 0 no timer starts.
    CancelLoginTimeout();
    if (_loginTimeoutSeconds > 0) TimeOutAsync(_loginTimeoutSeconds, _timeoutCts.Token()).Forget();
}

Task<> EOSLoginUIBase::TimeOutAsync(float seconds, CancellationToken token) {
    co_await Delay(seconds, token);
    Logger.Warning("Login timed out after {}s", seconds);
    // The controller is fetched anew, as it may have gone during the wait. Loading and buttons are
    // left to its events.
    if (const auto controller = EOSLoginController::Instance()) controller->CancelLogin();
}

}  // namespace orvale
