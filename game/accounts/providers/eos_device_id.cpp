#include "game/accounts/providers/eos_device_id.h"

#include "engine/base/enum_names.h"
#include "engine/online/service.h"
#include "game/common/game_log.h"

namespace orvale::EOSDeviceId {
namespace {

using online::Result;

constexpr GameLog Logger{"EOSDeviceId", "System"};

}  // namespace

void EnsureCreated(std::function<void()> onReady, std::function<void(const std::string&)> onError) {
    const auto fail = [onError](const std::string& error) {
        Logger.Warning("{}", error);
        onError(error);
    };
    online::Client* client = online::LocalClient();
    if (!client) return fail("Connect interface unavailable");
    client->Accounts().CreateDeviceId([onReady, fail](Result result) {
        if (result == Result::Success || result == Result::DuplicateNotAllowed) return onReady();
        fail("CreateDeviceId failed: " + EnumName(result));
    });
}

void Delete(std::function<void(bool)> onComplete) {
    if (!onComplete) onComplete = [](bool) {};
    online::Client* client = online::LocalClient();
    if (!client) return onComplete(false);
    client->Accounts().DeleteDeviceId([onComplete](Result result) {
        const bool isGone = result == Result::Success || result == Result::NotFound;
        if (!isGone) Logger.Warning("DeleteDeviceId failed: {}", EnumName(result));
        onComplete(isGone);
    });
}

}  // namespace orvale::EOSDeviceId
