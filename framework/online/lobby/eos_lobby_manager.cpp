/*
 * Ties the parts of the lobby layer to the component's life: service notifications are subscribed
 * on initialization and dropped on destruction, and the liveness monitor is ticked on each update.
 * The parts share one session and one event dispatcher. The monitor also holds a callback to
 * `ResetAll`, so a reset need not come from game code. Password and member attribute calls are
 * turned away here when there is no lobby.
 */
#include "framework/online/lobby/eos_lobby_manager.h"

#include "engine/time/time.h"
#include "framework/online/lobby/operations/lobby_attribute_writer.h"
#include "framework/online/online_log.h"

namespace orvale {
namespace {

using online::Result;

constexpr OnlineLog Logger{"EOSLobbyManager"};

}  // namespace

void EOSLobbyManager::Initialize() {
    Logger.Info("EOSLobbyManager initialized");
    _notifications.Subscribe();
}

void EOSLobbyManager::OnUpdate() {
    _liveness.Tick(Time::UnscaledDeltaTime());
}

void EOSLobbyManager::OnDestroy() {
    _notifications.Unsubscribe();
    _events.ClearAllListeners();
    SingletonComponent::OnDestroy();
}

// The order matters: notifications stop before the session is emptied and resume only once the old
// listeners are gone, and `onReset` comes last so that its handlers subscribe to a dispatcher that
// will not be cleared after them.
void EOSLobbyManager::ResetAll() {
    _notifications.Unsubscribe();
    _session.Reset();
    _events.ClearAllListeners();
    _notifications.Subscribe();
    Logger.Info("EOSLobbyManager reset");
    onReset.Raise();
}

std::optional<LobbyMemberData> EOSLobbyManager::FindMember(const ProductUserId& id) const {
    const LobbyMemberData* member = IsInLobby() ? CurrentSnapshot()->FindMember(id) : nullptr;
    // Gives a copy, so the caller does not depend on how long the snapshot lives.
    return member ? std::optional(*member) : std::nullopt;
}

Task<Result> EOSLobbyManager::SetPassword(std::string password) {
    if (WarnIfOutside("Cannot set password: not in lobby")) co_return Result::InvalidState;
    co_return co_await _modifier.SetPassword(password);
}

Task<Result> EOSLobbyManager::ClearPassword() {
    if (WarnIfOutside("Cannot clear password: not in lobby")) co_return Result::InvalidState;
    co_return co_await _modifier.ClearPassword();
}

Task<Result> EOSLobbyManager::SetMemberAttribute(std::string key, std::string value) {
    if (WarnIfOutside("Cannot set member attribute: not in lobby")) co_return Result::InvalidState;
    co_return co_await SetMemberAttributes({{key, value}});
}

Task<Result> EOSLobbyManager::SetMemberAttributes(online::Attributes attributes) {
    if (WarnIfOutside("Cannot set member attributes: not in lobby")) co_return Result::InvalidState;
    co_return co_await LobbyAttributeWriter::SetMemberAttributes(_session.LobbyId(), attributes);
}

bool EOSLobbyManager::WarnIfOutside(std::string_view complaint) const {
    if (!IsInLobby()) Logger.Warning("{}", complaint);
    return !IsInLobby();
}

}  // namespace orvale
