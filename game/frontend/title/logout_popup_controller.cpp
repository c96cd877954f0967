/*
 * Shows which platform the player is signed in with and carries out the logout. AutoLoginGate is
 * told of the result, so that its record agrees with the session. The buttons are off while a
 * logout runs and come back only if it cannot be done.
 */
#include "game/frontend/title/logout_popup_controller.h"

#include <algorithm>

#include "engine/base/log.h"
#include "framework/online/login/eos_login_controller.h"
#include "game/accounts/memory/auto_login_gate.h"
#include "game/accounts/memory/eos_session.h"
#include "game/frontend/web/system_log.h"

namespace orvale {
namespace {

constexpr SystemLog Logger{"LogoutPopupController"};

std::string PlatformToString(LoginProviderKind kind) {
    // Relies on the enum's order: a platform outside the range from Epic to Apple gives an empty
    // name, which the callers take as unknown.
    const bool isPlatform = kind >= LoginProviderKind::Epic && kind <= LoginProviderKind::Apple;
    return isPlatform ? std::string(EnumName(kind)) : "";
}

}  // namespace

// Asks three sources in turn and takes the first name found: the gate's last login platform, the
// controller's current provider, the gate's last provider. The result is empty if none has one.
std::string LogoutPopupController::GetLoginPlatform() {
    std::string platform = PlatformToString(AutoLoginGate::LastLoginPlatform());
    const auto controller = EOSLoginController::Instance();
    if (platform.empty() && controller) platform = controller->CurrentLoginProvider();
    return platform.empty() ? PlatformToString(AutoLoginGate::LastProvider()) : platform;
}

void LogoutPopupController::Setup() {
    ShowPlatform(GetLoginPlatform());
    CloseOnRelease(_cancelButton);
    OnRelease(_logoutButton, [this] { OnLogout(); });
}

void LogoutPopupController::ShowPlatform(const std::string& platform) const {
    Log::Info("platform: " + platform);
    _statusTextController->SetLiteralReplacement(PlatformTag, platform);
    _statusTextController->Owner()->SetActive(!platform.empty());

    const auto entry = std::ranges::find(_platformIconList, platform, &PlatformIcon::platform);
    // An entry without a picture counts as no entry, and the image is then hidden instead of
    // showing an old sprite.
    const bool hasIcon = entry != _platformIconList.end() && entry->icon;
    if (hasIcon) _platformIconImage->sprite = entry->icon;
    _platformIconImage->Owner()->SetActive(hasIcon);
}

void LogoutPopupController::OnLogout() {
    SetButtonsInteractable(false);
    // With no session there is nothing to sign out of, so only the gate is brought up to date.
    if (!EOSSession::IsLoggedIn()) {
        AutoLoginGate::ForceMarkLoggedOut();
        return ClosePopup();
    }
    const auto controller = EOSLoginController::Instance();
    if (!controller) {
        Logger.Warning(
            "EOSLoginController.Instance == null のためログアウトできません。"
            "シーンに EOSLoginController プレハブを配置してください。");
        return SetButtonsInteractable(true);
    }
    // The popup may be gone when the answer comes, so the callback holds a Ref and tests it. The
    // gate's flag is cleared before that test, so a successful logout is recorded either way.
    controller->Logout([self = Ref<LogoutPopupController>(this)](bool isSuccess) {
        if (isSuccess) AutoLoginGate::SetLoggedInFlag(false);
        if (!self) return;
        isSuccess ? self->ClosePopup() : self->SetButtonsInteractable(true);
    });
}

void LogoutPopupController::SetButtonsInteractable(bool isInteractable) const {
    _logoutButton->SetInteractable(isInteractable);
    _cancelButton->SetInteractable(isInteractable);
}

}  // namespace orvale
