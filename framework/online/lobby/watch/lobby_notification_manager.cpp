/*
 * Service notifications enter through Subscribe, which lets through those for the session's
 * current lobby and hands them to one of three handlers. The handlers refresh the session's
 * snapshot first and then compare it with flags kept in the session to find a game start, a game
 * end or a change of host. Removal of the local user is the exception: it ends the session without
 * a refresh. Listeners run inside these handlers and may leave the lobby, so later steps test
 * IsInLobby again.
 */
#include "framework/online/lobby/watch/lobby_notification_manager.h"

#include <algorithm>

#include "engine/base/enum_names.h"
#include "engine/online/service.h"
#include "framework/online/lobby/model/lobby_attributes.h"
#include "framework/online/online_log.h"

namespace orvale {
namespace {

using LobbyConstants::BoolValues::ToBool;
using online::LobbyMemberStatus;
namespace Key = LobbyConstants::Attributes;

constexpr OnlineLog Logger{"LobbyNotificationManager"};
constexpr OnlineLog UpdateLogger{"LobbyUpdateHandler"};
constexpr OnlineLog StatusLogger{"LobbyMemberStatusHandler"};

bool IsHeartbeatOnlyChange(const LobbySnapshot& previous, const LobbySnapshot& current) {
    // Takes the member by value, so the heartbeat is erased from a copy and the snapshots stay
    // intact.
    const auto withoutHeartbeat = [](LobbyMemberData member) {
        member.Attributes.erase(LobbyConstants::MemberAttributes::Heartbeat);
        return member;
    };
    // Compares as a permutation because the order of members carries no meaning here. The result
    // is also true when nothing changed at all.
    return std::ranges::is_permutation(previous.Members, current.Members, {}, withoutHeartbeat, withoutHeartbeat);
}

}  // namespace

void LobbyNotificationManager::Subscribe() {
    online::Client* client = online::LocalClient();
    if (!client) return Logger.Warning("LobbyInterface is null, cannot subscribe to notifications");

    const auto subscribe = [this](auto& notification, auto handler) {
        // Each call adds to _notifications, so Unsubscribe must come before another Subscribe, or
        // every notification would be handled twice.
        _notifications.push_back(notification.Subscribe([this, handler](const std::string& lobbyId, auto... details) {
            // The lobby is tested on delivery, not on subscription, so one set of subscriptions
            // serves successive lobbies and a late notification for a former lobby is dropped.
            if (_session.IsInLobby() && lobbyId == _session.LobbyId()) (this->*handler)(details...);
        }));
    };
    subscribe(client->Lobbies().onLobbyUpdate, &LobbyNotificationManager::OnLobbyUpdateReceived);
    subscribe(client->Lobbies().onMemberUpdate, &LobbyNotificationManager::OnLobbyMemberUpdateReceived);
    subscribe(client->Lobbies().onMemberStatus, &LobbyNotificationManager::OnLobbyMemberStatusReceived);
    Logger.Info("Lobby notifications subscribed");
}

void LobbyNotificationManager::Unsubscribe() {
    _notifications.clear();
    if (online::LocalClient()) Logger.Info("Lobby notifications unsubscribed");
}

bool LobbyNotificationManager::RefreshMembers() {
    if (!_session.IsInLobby()) OnlineLog("LobbyMemberRefresher").Warning("Cannot refresh: not in lobby");
    return _session.IsInLobby() && RefreshAndAnnounce("CopyLobbyDetailsHandle (Refresh)");
}

bool LobbyNotificationManager::RefreshAndAnnounce(std::string_view context) {
    // A failed refresh raises nothing: listeners are told only of members from a new snapshot.
    if (!_session.Refresh(context)) return false;
    _events.RaiseMembersUpdated(_session.Current()->Members);
    return true;
}

void LobbyNotificationManager::OnLobbyUpdateReceived() {
    UpdateLogger.Info("Lobby update received: {}", _session.LobbyId());
    // The snapshot comes first, so that whoever hears of the start reads the attributes it was started with.
    if (!_session.Refresh("CopyLobbyDetailsHandle (LobbyUpdate)")) {
        UpdateLogger.Warning("Failed to refresh snapshot, checking game start with current snapshot");
        // The older snapshot can still differ from the session's flag, so a start or an end is not
        // lost with the refresh.
        return CheckGameStarted();
    }
    CheckGameStartedFromNotification();
    // A change of host ends the handling here, so listeners get no member list for a lobby that is
    // about to close.
    if (!_session.IsInLobby() || CheckHostMigration()) return;
    _events.RaiseMembersUpdated(_session.Current()->Members);
    // A start was already marked above, so after a successful refresh this call mostly serves to
    // notice the end of a game, which the check above skips.
    CheckGameStarted();
}

void LobbyNotificationManager::CheckGameStartedFromNotification() {
    // Reacts to a start only: once the flag is set, CheckGameStarted alone can clear it.
    if (_session.GameStarted()) return;
    const auto value = LobbyAttributeReader::GetAttribute(_session.Current()->Attributes, Key::GameStarted);
    if (!value) return UpdateLogger.Info("GAME_STARTED attribute not found in notification check: NotFound");
    UpdateLogger.Info("Direct check GAME_STARTED from notification: {}", ToBool(*value) ? "True" : "False");
    if (!ToBool(*value)) return;

    // Marked before the event, so that CheckGameStarted, or an update handled while listeners run,
    // finds the flag set and does not raise it again.
    _session.MarkGameStarted();
    UpdateLogger.Info("✅ Game started detected from notification (before snapshot refresh)");
    _events.OnGameStarted.Raise();
}

void LobbyNotificationManager::CheckGameStarted() {
    if (!_session.IsInLobby()) return;
    const bool isStarted = ToBool(_session.Attribute(Key::GameStarted));
    UpdateLogger.Info("Checking GAME_STARTED: {} (Attributes count: {})", isStarted ? "True" : "False",
                      _session.Current()->Attributes.size());
    // Acts on a change only. Attribute values false, true, true, false give one start and one end.
    if (isStarted == _session.GameStarted()) return;

    if (isStarted) {
        _session.MarkGameStarted();
        UpdateLogger.Info("✅ Game started detected via lobby update");
        _events.OnGameStarted.Raise();
    } else {
        // The end raises no event; clearing the flag lets a later start be announced.
        _session.MarkGameEnded();
        UpdateLogger.Info("✅ Game ended detected via lobby update");
    }
}

bool LobbyNotificationManager::CheckHostMigration() {
    // Stays true once marked, so the lobby is destroyed once and later updates go no further than
    // this check.
    if (_session.IsHostChanged()) return true;
    const std::string host = _session.Attribute(Key::HostPuid), owner = _session.Current()->OwnerId.text;
    // The host recorded in the attributes is compared with the present owner; without a record no
    // change can be told.
    if (host.empty() || host == owner) return false;

    _session.MarkHostChanged();
    UpdateLogger.Warning("Host migration detected! Original host: {}, New owner: {}", host, owner);
    if (_session.IsOwner()) {
        UpdateLogger.Info("I am the new owner after host migration. Destroying lobby without dissolve reason.");
        // Without a dissolve reason, the remaining members' DetermineLeftReason yields
        // HostDisconnected and not a voluntary end.
        _leaver.DestroyLobby(std::nullopt).Forget();
    } else {
        UpdateLogger.Info("Host migration detected but I am not the new owner. Waiting for Closed notification.");
    }
    return true;
}

void LobbyNotificationManager::OnLobbyMemberUpdateReceived(const ProductUserId& member) {
    OnlineLog("LobbyMemberUpdateHandler").Info("Member update received: {}", member);
    // Held before Refresh, which replaces the current snapshot.
    const auto previous = _session.Current();
    if (_session.Refresh("CopyLobbyDetailsHandle (MemberUpdate)") &&
        !IsHeartbeatOnlyChange(*previous, *_session.Current())) {
        _events.RaiseMembersUpdated(_session.Current()->Members);
    }
}

void LobbyNotificationManager::OnLobbyMemberStatusReceived(const ProductUserId& member, LobbyMemberStatus status) {
    StatusLogger.Info("Member status changed: {}, Status: {}", member, EnumName(status));
    const bool isRemoval = status == LobbyMemberStatus::Closed || status == LobbyMemberStatus::Kicked;
    if (isRemoval && member == LobbySession::LocalUserId()) {
        StatusLogger.Info("Local user removed from lobby: {}", EnumName(status));
        // The reason is read from the lobby's attributes, so it must be settled before LeaveLobby.
        // Leaving comes before the event, so that listeners find the session already out of the
        // lobby.
        const LobbyLeftReason reason = DetermineLeftReason(status);
        _session.LeaveLobby();
        return _events.RaiseLobbyLeft(reason);
    }
    // The result is ignored: a newcomer is still judged, by the older snapshot if the refresh
    // failed.
    RefreshAndAnnounce("CopyLobbyDetailsHandle (MemberStatus)");
    if (status == LobbyMemberStatus::Joined) EvaluateAndKick(member);
}

LobbyLeftReason LobbyNotificationManager::DetermineLeftReason(LobbyMemberStatus status) const {
    // A kick is known from the status alone; for a closed lobby, the attribute left by the host
    // decides.
    if (status == LobbyMemberStatus::Kicked) return LobbyLeftReason::Kicked;
    if (_session.Attribute(Key::DissolveReason) == LobbyConstants::DissolveReasons::Voluntary) {
        StatusLogger.Info("Lobby closed: host voluntarily destroyed");
        return LobbyLeftReason::HostVoluntarilyDestroyed;
    }
    StatusLogger.Info("Lobby closed: host disconnected");
    return LobbyLeftReason::HostDisconnected;
}

void LobbyNotificationManager::EvaluateAndKick(const ProductUserId& newMember) {
    constexpr OnlineLog KickLogger{"AutoKickPolicy"};
    // Before the start anyone may join, and only the owner acts, so that members do not all send
    // the same kick.
    if (!_session.GameStarted() || !_session.IsOwner()) return;
    const std::string originalMembers = _session.Attribute(Key::OriginalMembers);
    // An empty list names nobody, so going on would kick every newcomer, including an original
    // player who returns.
    if (originalMembers.empty()) {
        return KickLogger.Warning(
            "ORIGINAL_MEMBERS attribute is empty or missing. Skip auto-kick to prevent data corruption. NewMemberId: "
            "{}",
            newMember);
    }
    if (LobbyAttributeParser::ContainsMember(originalMembers, newMember)) return;
    KickLogger.Info("Auto-kicking non-original member: {}", newMember);
    _modifier.KickMember(newMember).Forget();
}

}  // namespace orvale
