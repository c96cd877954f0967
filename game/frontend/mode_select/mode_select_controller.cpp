/*
 * Begins a silent sign-in, then wires the buttons, whose presses change the scene or open a popup.
 * The two halves meet in _isChackAutoLogin: EOSAutoLogin raises it just before StartLogin, both
 * result handlers lower it through UnsubscribeAutoLogin, and the co-op button waits until it is
 * down. The handlers that change the scene go through _leaving, which the co-op button asks before
 * it does anything.
 */
#include "game/frontend/mode_select/mode_select_controller.h"

#include <fmt/format.h>

#include "engine/base/enum_names.h"
#include "engine/tasks/wait.h"
#include "framework/core/log/custom_logger.h"
#include "framework/core/popups/popup_manager.h"
#include "framework/core/text/value_text.h"
#include "framework/online/login/eos_login_controller.h"
#include "framework/presentation/controls/button_ex_func.h"
#include "game/accounts/memory/auto_login_gate.h"
#include "game/accounts/memory/eos_session.h"
#include "game/accounts/providers/eos_auth_diagnostics.h"

namespace orvale {
namespace {

constexpr GameLog Logger{"ModeSelectController", "System"};

void Inform(std::string_view message) {
    CustomLogger::Info("System", "ModeSelectController", message);
}

void Warn(std::string_view message) {
    CustomLogger::Warning("System", "ModeSelectController", message);
}

// Gives an empty name when there is no controller, so that a log line can be built without a check
// at the caller.
std::string CurrentProviderName() {
    const auto login = EOSLoginController::Instance();
    return login ? login->CurrentLoginProvider() : "";
}

}  // namespace

// The sign-in is started but not awaited, so the scene can open before its result is known.
Task<> ModeSelectController::InitializeAsync(float) {
    EOSAutoLogin();
    ButtonExFunc::ObservePointerUpAddTo(_soloModeButton, [this] { OnSoloMode().Forget(); }, this);
    ButtonExFunc::ObservePointerUpAddTo(_multiModeButton, [this] { OnMultiMode().Forget(); }, this);
    ButtonExFunc::ObservePointerUpAddTo(_backButton, [this] { OnBack().Forget(); }, this);
    ButtonExFunc::ObservePointerUpAddTo(
        _menuButton, [] { PopupManager::Instance()->ShowPopup("HomeMenuPopup", "", {.isStretch = true}); }, this);
    return {};
}

// There are three ways out before a sign-in begins: a live session, no controller, or no provider
// to be had from the last login. The wait flag is not raised on any of them, so they do not hold
// the co-op button back.
void ModeSelectController::EOSAutoLogin() {
    AutoLoginGate::EnsureSubscribed();
    const std::string lastProvider(EnumName(AutoLoginGate::LastProvider()));
    Inform(fmt::format("AutoLogin check: EOSSession.IsLoggedIn={}, LastProvider={}", ToText(EOSSession::IsLoggedIn()),
                       lastProvider));
    if (EOSSession::IsLoggedIn()) {
        Inform("AutoLogin skip: 既にログイン済み (PUID有効)");
        // No sign-in is started here, so OnAutoLoginSucceeded will not run, and the gate's flag
        // has to be set in its place.
        return AutoLoginGate::SetLoggedInFlag(true);
    }

    const auto login = EOSLoginController::Instance();
    if (!login) return Warn("AutoLogin skip: EOSLoginController.Instance == null");
    const auto provider = AutoLoginGate::CreateLastProvider();
    if (!provider)
        return Inform(fmt::format("AutoLogin skip: 前回ログイン情報なし or 生成不可 (LastProvider={})", lastProvider));

    // Both subscriptions come before StartLogin, since a result that arrives inside that call
    // would otherwise be missed.
    login->OnLoginSucceeded.Subscribe(this, &ModeSelectController::OnAutoLoginSucceeded);
    login->OnLoginFailed.Subscribe(this, &ModeSelectController::OnAutoLoginFailed);
    Inform("AutoLogin start: provider=" + provider->ProviderType());
    // Before the call, inside which the sign-in may already fail, and which forgets its provider when it does.
    _autoLoginProvider = provider->ProviderType();
    // Raised before the call for the same reason: set after it, the flag could stay up behind a
    // result that had already come, and OnMultiMode would go on waiting.
    _isChackAutoLogin = true;
    login->StartLogin(provider);
}

void ModeSelectController::OnAutoLoginSucceeded() {
    Inform("AutoLogin succeeded: provider=" + CurrentProviderName());
    AutoLoginGate::SetLoggedInFlag(true);
    UnsubscribeAutoLogin();
}

void ModeSelectController::OnAutoLoginFailed(const std::string& errorMessage) {
    Warn(fmt::format("AutoLogin failed: provider={}, error={}", _autoLoginProvider, errorMessage));
    EOSAuthDiagnostics::TryLogDeploymentForbiddenHint(errorMessage);
    UnsubscribeAutoLogin();
}

// Both results end here, so that a later sign-in through the same controller does not run these
// handlers again.
void ModeSelectController::UnsubscribeAutoLogin() {
    const auto login = EOSLoginController::Instance();
    if (!login) return;
    login->OnLoginSucceeded.Unsubscribe(this);
    login->OnLoginFailed.Unsubscribe(this);
    _isChackAutoLogin = false;
}

Task<> ModeSelectController::OnSoloMode() {
    co_await _leaving.LeaveAsync(Logger, "OnSoloMode", SceneInfo::Kind::HomeScene);
}

// A failed sign-in ends the wait just as a successful one does, since the role popup asks for a
// login when there is no session. With no sign-in running, the popup opens without a wait. The
// destroy token ends the wait if this component goes first.
Task<> ModeSelectController::OnMultiMode() {
    if (_leaving.IsUnderWay()) co_return;
    co_await WaitWhile([this] { return _isChackAutoLogin; }, DestroyToken());
    PopupManager::Instance()->ShowPopup("RoleSelectPopup", "", {.isStretch = true});
}

Task<> ModeSelectController::OnBack() {
    co_await _leaving.LeaveInSilenceAsync(Logger, "OnBack", SceneInfo::Kind::TitleScene);
}

}  // namespace orvale
