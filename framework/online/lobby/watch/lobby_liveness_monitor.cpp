/*
 * Tick drives everything here: repeating timers start heartbeat writes, member checks and
 * connectivity checks, and a separate clock runs between answers to the owner's writes. The counts
 * and clocks live in _watch, which is replaced as a whole when monitoring is switched or given up.
 * Heartbeat answers arrive between ticks and change the same state. Each fatal finding ends in
 * GiveUp, which turns monitoring off until SetEnabled(true).
 */
#include "framework/online/lobby/watch/lobby_liveness_monitor.h"

#include "engine/base/enum_names.h"
#include "engine/base/finally.h"
#include "engine/online/service.h"
#include "framework/online/lobby/model/lobby_attributes.h"
#include "framework/online/lobby/operations/lobby_attribute_writer.h"
#include "framework/online/online_log.h"

namespace orvale {
namespace {

using LobbyConstants::MemberAttributes::Heartbeat;
using online::Result;

constexpr OnlineLog Logger{"LobbyLivenessMonitor"};

/// Advances a repeating timer; when it is due, restarts it and gives the time it had counted.
std::optional<float> Due(float& timer, float deltaTime, float interval) {
    // The excess is dropped, not carried over: with an interval of 3, a timer at 2.9 and a step of
    // 0.2 give 3.1 and restart from 0.
    timer += deltaTime;
    return timer < interval ? std::nullopt : std::optional(std::exchange(timer, 0));
}

}  // namespace

void LobbyLivenessMonitor::SetEnabled(bool enable) {
    // Setting the same value again must not restart the timers and miss counts. _heartbeatCounter
    // lies outside _watch, so the values written go on growing across a restart.
    if (std::exchange(_enabled, enable) == enable) return;
    _watch = {};
    Logger.Info("liveness monitoring {}", enable ? "enabled" : "disabled");
}

void LobbyLivenessMonitor::Tick(float deltaTime) {
    if (!IsWatching()) return _watch.members.clear();
    if (Due(_watch.sendTimer, deltaTime, _policy.HeartbeatSendInterval)) SendHeartbeat().Forget();
    // IsWatching is asked again after each step because a step may give up, and its listeners may
    // leave the lobby.
    if (IsWatching() && Due(_watch.checkTimer, deltaTime, _policy.HeartbeatCheckInterval)) CheckMembers();
    if (!IsWatching()) return;
    if (const auto elapsed = Due(_watch.connectivityTimer, deltaTime, _policy.ConnectivityCheckInterval))
        CheckConnectivity(*elapsed);
    // Needs no new IsWatching test: a give-up just above leaves a fresh _watch without
    // secondsSinceAnswer, and the check then returns.
    CheckOwnerReachability(deltaTime);
}

Task<> LobbyLivenessMonitor::SendHeartbeat() {
    const Result result = co_await LobbyAttributeWriter::SetMemberAttributes(
        _session.LobbyId(), {{Heartbeat, std::to_string(++_heartbeatCounter)}});
    // Any other result, even a refusal, shows that the service answered, so it clears the failure
    // count.
    if (result != Result::NoConnection && result != Result::TimedOut) {
        MarkEosReachable();
        if (result == Result::Success) co_return;
        co_return Logger.Warning(
            "heartbeat update failed: {} (EOSのレート制限等の可能性。HeartbeatSendInterval の調整を検討)",
            EnumName(result));
    }

    const int failures = ++_watch.consecutiveFailures;
    Logger.Warning("heartbeat send failed ({}) consecutive={}", EnumName(result), failures);
    // Monitoring may have ended while the write was pending; a late failure must not announce a
    // second departure.
    if (IsWatching() && failures >= _policy.HeartbeatSendMaxConsecutiveFailures) {
        GiveUp(LobbyLeftReason::LocalConnectionLost,
               fmt::format("heartbeat send failed x{} ({})", failures, EnumName(result)));
    }
}

void LobbyLivenessMonitor::MarkEosReachable() {
    _watch.consecutiveFailures = 0;
    // The first answer also starts this clock, which stays empty until then.
    _watch.secondsSinceAnswer = 0;
}

void LobbyLivenessMonitor::CheckMembers() {
    const auto lobby = _session.Current();
    const bool isOwner = _session.IsOwner();
    for (const LobbyMemberData& member : lobby->Members) {
        // The owner examines the guests, and a guest examines the owner alone.
        if (member.IsOwner == isOwner) continue;
        const int missed = CountMisses(member);
        // With a limit of 3 and checks 4 seconds apart, a member is acted on about 12 seconds
        // after the last check that saw a new value.
        if (missed < _policy.HeartbeatMaxMissedChecks) continue;
        if (!isOwner) {
            Logger.Info("host heartbeat stale (missed={}) -> leave as HostDisconnected", missed);
            return GiveUp(LobbyLeftReason::HostDisconnected, fmt::format("host heartbeat stale x{}", missed));
        }
        Logger.Info("kick unresponsive guest: {} (missed={})", member.ProductUserId, missed);
        // Counting starts afresh, so a guest who is still listed after the kick is kicked again
        // only after a new run of misses.
        _watch.members.erase(member.ProductUserId);
        _modifier.KickMember(member.ProductUserId).Forget();
    }
    std::erase_if(_watch.members, [&](const auto& entry) { return !lobby->FindMember(entry.first); });
}

int LobbyLivenessMonitor::CountMisses(const LobbyMemberData& member) {
    MemberHeartbeatState& state = _watch.members[member.ProductUserId];
    const auto value = LobbyAttributeReader::GetAttribute(member.Attributes, Heartbeat);
    // Any different value counts as life, not just a larger one. Reading "7", "7", "7", "8" gives
    // 0, 1, 2, 0 misses; a value that disappears after being seen counts as a miss too.
    if (value && value != state.LastValue) {
        state = {value};
    } else if (state.LastValue) {
        ++state.MissedCount;
    }
    return state.MissedCount;
}

void LobbyLivenessMonitor::CheckConnectivity(float elapsed) {
    if (online::LocalClient()->IsServerReachable()) {
        // An engaged secondsOffline marks an outage in progress; emptying it here makes the
        // refresh run once per outage.
        if (const auto seconds = std::exchange(_watch.secondsOffline, std::nullopt)) {
            Logger.Info("connectivity recovered (offline {:.0f}s) -> refresh members", *seconds);
            _notifications.RefreshMembers();
        }
        return;
    }
    const float seconds = *(_watch.secondsOffline = _watch.secondsOffline.value_or(0) + elapsed);
    if (seconds >= (_session.IsOwner() ? _policy.HostOfflineGiveUpSec : _policy.GuestOfflineGiveUpSec)) {
        GiveUp(LobbyLeftReason::LocalConnectionLost, fmt::format("offline {:.0f}s", seconds));
    }
}

void LobbyLivenessMonitor::CheckOwnerReachability(float deltaTime) {
    // Covers writes that never complete, which add nothing to consecutiveFailures.
    if (!_session.IsOwner() || !_watch.secondsSinceAnswer) return;
    if (const float seconds = *_watch.secondsSinceAnswer += deltaTime; seconds >= _policy.HostUnreachableGiveUpSec) {
        GiveUp(LobbyLeftReason::LocalConnectionLost, fmt::format("no EOS heartbeat ack for {:.0f}s", seconds));
    }
}

void LobbyLivenessMonitor::GiveUp(LobbyLeftReason reason, const std::string& cause) {
    Logger.Info("give-up ({}, host={}) -> RaiseLobbyLeft({})", cause, _session.IsOwner() ? "True" : "False",
                EnumName(reason));
    _enabled = false;
    _watch = {};
    // Declared before the announcement so that _reset runs after it, when the scope ends.
    // Monitoring is already off by then, so listeners cannot trigger a second give-up through
    // Tick.
    const Finally forgetLobby(_reset);
    _events.RaiseLobbyLeft(reason);
}

}  // namespace orvale
