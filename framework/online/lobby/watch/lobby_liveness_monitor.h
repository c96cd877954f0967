#pragma once

#include <functional>
#include <map>

#include "framework/online/lobby/watch/lobby_notification_manager.h"

namespace orvale {

/// Times are unscaled seconds.
struct LobbyLivenessPolicy {
    float HeartbeatSendInterval = 3;
    float HeartbeatCheckInterval = 4;
    int HeartbeatMaxMissedChecks = 3;
    int HeartbeatSendMaxConsecutiveFailures = 3;
    float HostUnreachableGiveUpSec = 10;
    float ConnectivityCheckInterval = 1;
    float GuestOfflineGiveUpSec = 8;
    float HostOfflineGiveUpSec = 30;
};

/// Notices, while players wait in a lobby, what the service is slow to report. Every member writes a growing counter:
/// the owner kicks a guest whose counter stops, and a guest gives up on such an owner. Either gives up when its own
/// writes fail or its device stays offline.
class LobbyLivenessMonitor : public LobbyOperation {
public:
    /// `reset` runs after a give-up has been announced.
    LobbyLivenessMonitor(LobbySession& session, LobbyEventDispatcher& events, LobbyNotificationManager& notifications,
                         std::function<void()> reset)
        : LobbyOperation(session, events), _notifications(notifications), _reset(std::move(reset)) {}

    void SetEnabled(bool enable);
    void Tick(float deltaTime);

private:
    struct MemberHeartbeatState {
        /// Nothing until a heartbeat has been seen: a member whose monitor is off is never missed.
        std::optional<std::string> LastValue;
        int MissedCount = 0;
    };

    /// All that starts again when the monitor is switched.
    struct Watch {
        float sendTimer = 0;
        float checkTimer = 0;
        float connectivityTimer = 0;
        std::optional<float> secondsOffline;
        std::optional<float> secondsSinceAnswer;
        int consecutiveFailures = 0;
        std::map<ProductUserId, MemberHeartbeatState> members;
    };

    bool IsWatching() const { return _enabled && _session.IsInLobby(); }
    Task<> SendHeartbeat();
    void MarkEosReachable();
    void CheckMembers();
    int CountMisses(const LobbyMemberData& member);
    void CheckConnectivity(float elapsed);
    void CheckOwnerReachability(float deltaTime);
    void GiveUp(LobbyLeftReason reason, const std::string& cause);

    LobbyNotificationManager& _notifications;
    std::function<void()> _reset;
    LobbyModifier _modifier{_session, _events};
    LobbyLivenessPolicy _policy;
    bool _enabled = false;
    int _heartbeatCounter = 0;
    Watch _watch;
};

}  // namespace orvale
