#include "game/accounts/memory/auto_login_gate.h"

#include "engine/base/enum_names.h"
#include "framework/core/save/save_file.h"
#include "framework/online/login/eos_login_controller.h"
#include "framework/online/login/login_provider_registry.h"
#include "game/accounts/memory/eos_device_link_handler.h"
#include "game/accounts/providers/device_id_login_provider.h"
#include "game/common/game_log.h"

namespace orvale::AutoLoginGate {
namespace {

using enum LoginProviderKind;

constexpr GameLog Logger{"AutoLoginGate", "System"};
constexpr std::string_view LastProviderKey = "Orvale.AutoLogin.LastProvider";
constexpr std::string_view LoginPlatformKey = "Orvale.AutoLogin.LoginPlatform";
constexpr std::string_view IsLoggedInKey = "Orvale.AutoLogin.IsLoggedIn";

struct Hooks {
    Ref<EOSLoginController> subscribed;
};

LoginProviderKind Stored(std::string_view key) {
    return static_cast<LoginProviderKind>(SaveFile::Instance().GetInt(key));
}

/// Gives whether that was a change.
bool Store(std::string_view key, LoginProviderKind kind) {
    if (Stored(key) == kind) return false;
    SaveFile::Instance().SetInt(key, static_cast<int>(kind));
    SaveFile::Instance().Save();
    return true;
}

std::string CurrentLoginProvider() {
    const auto controller = EOSLoginController::Instance();
    return controller ? controller->CurrentLoginProvider() : "";
}

void Save(LoginProviderKind kind) {
    if (!Store(LastProviderKey, kind)) return;
    Logger.Info("LastProvider saved: {} (CurrentLoginProvider={})", EnumName(kind), CurrentLoginProvider());
}

void SaveLoginPlatform(LoginProviderKind kind) {
    if (kind != Undefined && kind != DeviceId) Store(LoginPlatformKey, kind);
}

void ClearLoginPlatform() {
    Store(LoginPlatformKey, Undefined);
}

Task<> BridgeToDeviceId(LoginProviderKind sourceKind) {
    const bool isLinked = co_await EOSDeviceLinkHandler::EnsureLinkedToCurrentUser();
    if (!isLinked) {
        Logger.Warning("Device ID link failed after {} login; auto-login disabled until next manual login",
                       EnumName(sourceKind));
    }
    Save(isLinked ? DeviceId : Undefined);
}

void MarkLoggedIn() {
    ApplyLogin(CurrentLoginProvider());
}

void MarkLoggedOut() {
    Save(Undefined);
    ClearLoginPlatform();
    EOSDeviceId::Delete();
    SetLoggedInFlag(false);
}

}  // namespace

LoginProviderKind LastProvider() {
    return Stored(LastProviderKey);
}

LoginProviderKind LastLoginPlatform() {
    return Stored(LoginPlatformKey);
}

bool IsLoggedInFlag() {
    return SaveFile::Instance().GetBool(IsLoggedInKey);
}

void SetLoggedInFlag(bool value) {
    if (value == IsLoggedInFlag()) return;
    SaveFile::Instance().SetBool(IsLoggedInKey, value);
    SaveFile::Instance().Save();
    Logger.Info("IsLoggedInFlag saved: {}", ToText(value));
}

void EnsureSubscribed() {
    const auto controller = EOSLoginController::Instance();
    Ref<EOSLoginController>& subscribed = Service<Hooks>().subscribed;
    if (!controller || controller.Get() == subscribed.Get()) return;
    controller->OnLoginSucceeded.Subscribe(controller, MarkLoggedIn);
    controller->OnLogout.Subscribe(controller, MarkLoggedOut);
    subscribed = controller;
}

std::shared_ptr<ILoginProvider> CreateLastProvider() {
    switch (const LoginProviderKind kind = LastProvider()) {
        case Epic: return std::make_shared<EpicLoginProvider>(true);
        case Steam:
        case Google: return LoginProviderRegistry::Create(EnumName(kind));
        case DeviceId: return std::make_shared<DeviceIdLoginProvider>();
        default: return nullptr;
    }
}

LoginProviderKind FromProviderType(std::string_view providerType) {
    return ParseEnum<LoginProviderKind>(providerType).value_or(Undefined);
}

void ApplyLogin(std::string_view providerType) {
    const LoginProviderKind kind = FromProviderType(providerType);
    Logger.Info("ApplyLogin: providerType='{}' -> kind={}", providerType, EnumName(kind));
    if (kind == Undefined) {
        return Logger.Warning(
            "ApplyLogin: provider 不明のため保存をスキップ（既存の LastProvider/LastLoginPlatform を維持）");
    }
    SaveLoginPlatform(kind);
    if (kind == Google || kind == Apple) return BridgeToDeviceId(kind).Forget();
    Save(kind);
}

void ForceMarkLoggedOut() {
    MarkLoggedOut();
}

}  // namespace orvale::AutoLoginGate
