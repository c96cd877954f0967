#include "game/accounts/memory/eos_device_link_handler.h"

#include "engine/base/enum_names.h"
#include "game/accounts/memory/eos_session.h"
#include "game/accounts/providers/eos_device_id.h"
#include "game/common/game_log.h"

namespace orvale::EOSDeviceLinkHandler {
namespace {

using online::ProductUserId;
using online::Result;

constexpr GameLog Logger{"EOSDeviceLinkHandler", "System"};

struct DeviceLogin {
    Result result;
    online::LoginInfo info;
};

online::Accounts& Accounts() {
    return online::LocalClient()->Accounts();
}

Task<DeviceLogin> IdentifyDevice() {
    const CompletionSource<DeviceLogin> login;
    Accounts().Identify({online::ExternalCredentialType::DeviceidAccessToken},
                        [login](Result result, const auto& info) { login.SetResult(DeviceLogin{result, info}); });
    return login.GetTask();
}

Task<bool> CreateDeviceId() {
    const CompletionSource<bool> ready;
    EOSDeviceId::EnsureCreated([ready] { ready.SetResult(true); }, [ready](const auto&) { ready.SetResult(false); });
    return ready.GetTask();
}

Task<bool> TransferDeviceIdAccount() {
    const CompletionSource<bool> linked;
    Accounts().TransferDeviceIdAccount([linked](Result result, const ProductUserId& user) {
        if (result == Result::Success) {
            Logger.Info("TransferDeviceIdAccount succeeded: Device ID now maps to PUID {}", user);
        } else {
            Logger.Warning("TransferDeviceIdAccount failed: {}", EnumName(result));
        }
        linked.SetResult(result == Result::Success);
    });
    return linked.GetTask();
}

Task<bool> LinkContinuance(online::ContinuanceToken token, const ProductUserId& currentPuid) {
    const CompletionSource<bool> linked;
    Accounts().LinkAccount(std::move(token), [linked, currentPuid](Result result) {
        if (result == Result::Success) {
            Logger.Info("Device ID linked to PUID {}", currentPuid);
        } else {
            Logger.Warning("LinkAccount failed: {}", EnumName(result));
        }
        linked.SetResult(result == Result::Success);
    });
    return linked.GetTask();
}

Task<bool> LoginThenAttach(ProductUserId currentPuid, bool allowCreate) {
    const DeviceLogin login = co_await IdentifyDevice();
    if (login.result == Result::Success) {
        if (login.info.userId != currentPuid) co_return co_await TransferDeviceIdAccount();
        Logger.Info("Device ID already maps to current PUID");
        co_return true;
    }
    if (login.info.continuanceToken) co_return co_await LinkContinuance(*login.info.continuanceToken, currentPuid);
    if (!allowCreate) {
        Logger.Warning("Device token login unexpected result: {}", EnumName(login.result));
        co_return false;
    }

    Logger.Info("DeviceId login failed ({}); creating Device ID and retrying", EnumName(login.result));
    if (!co_await CreateDeviceId()) co_return false;
    co_return co_await LoginThenAttach(currentPuid, false);
}

}  // namespace

Task<bool> EnsureLinkedToCurrentUser() {
    if (!EOSSession::IsLoggedIn()) {
        Logger.Warning("No valid PUID; cannot link Device ID");
        co_return false;
    }
    co_return co_await LoginThenAttach(online::LocalClient()->LocalUserId(), true);
}

}  // namespace orvale::EOSDeviceLinkHandler
