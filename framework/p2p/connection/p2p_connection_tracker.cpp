/*
 * Holds one state per peer and answers which peers are due for a handshake, a retry or a
 * disconnect. It takes no action itself: callers report what happened, which stamps the real-time
 * clock into the state, and the queries compare those stamps with the limits passed in.
 */
#include "framework/p2p/connection/p2p_connection_tracker.h"

#include "engine/base/enum_names.h"
#include "engine/time/time.h"
#include "framework/online/online_log.h"

namespace orvale {
namespace {

constexpr OnlineLog Logger{"P2PConnectionTracker"};

float Since(float time) {
    return Time::RealSinceStart() - time;
}

}  // namespace

auto P2PConnectionTracker::GetPeerState(const ProductUserId& peer) const -> const PeerConnectionState* {
    const auto entry = _peers.find(peer);
    return entry == _peers.end() ? nullptr : &entry->second;
}

auto P2PConnectionTracker::Find(const ProductUserId& peer) -> PeerConnectionState* {
    // `contains` comes first because indexing adds a missing peer, as `AddPeer` relies on.
    return _peers.contains(peer) ? &_peers[peer] : nullptr;
}

bool P2PConnectionTracker::IsConnected(const ProductUserId& peer) const {
    const auto* state = GetPeerState(peer);
    return state && state->Status == ConnectionStatus::Connected;
}

void P2PConnectionTracker::AddPeer(const ProductUserId& peer) {
    if (!peer.IsValid()) return Logger.Warning("Attempted to add null peer to tracker");
    const float now = Time::RealSinceStart();
    // All three clocks start now, so a new peer is neither silent nor overdue. Status and retry
    // count take their defaults, `Connecting` and 0.
    PeerConnectionState fresh{
        .UserId = peer, .LastReceivedTime = now, .ConnectionStartTime = now, .LastHandshakeTime = now};
    if (const auto* known = Find(peer)) {
        // Keeps the handshake rhythm across a restart. If the last one went out 1.5 s ago and the
        // interval is 2 s, the next is due in 0.5 s, not in 2.
        fresh.LastHandshakeTime = known->LastHandshakeTime;
        Logger.Info("Peer reconnecting, state reset: {}", peer);
    } else {
        Logger.Info("Tracking peer: {}", peer);
    }
    _peers[peer] = fresh;
}

void P2PConnectionTracker::RemovePeer(const ProductUserId& peer) {
    if (_peers.erase(peer)) Logger.Info("Stopped tracking peer: {}", peer);
}

void P2PConnectionTracker::Clear() {
    Logger.Info("Tracker cleared. Removed: {} peers", _peers.size());
    _peers.clear();
}

void P2PConnectionTracker::UpdateStatus(const ProductUserId& peer, ConnectionStatus status) {
    if (auto* state = Find(peer)) {
        state->Status = status;
        Logger.Info("Peer {} status updated: {}", peer, EnumName(status));
    }
}

void P2PConnectionTracker::UpdateLastReceived(const ProductUserId& peer) {
    if (auto* state = Find(peer)) state->LastReceivedTime = Time::RealSinceStart();
}

void P2PConnectionTracker::MarkHandshakeSent(const ProductUserId& peer) {
    if (auto* state = Find(peer)) state->LastHandshakeTime = Time::RealSinceStart();
}

void P2PConnectionTracker::IncrementRetryCount(const ProductUserId& peer) {
    // The count goes up inside the log call's arguments, so the step goes if the log line does.
    if (auto* state = Find(peer)) Logger.Info("Peer {} retry count: {}", peer, ++state->RetryCount);
}

void P2PConnectionTracker::SetRetryCount(const ProductUserId& peer, int count) {
    if (auto* state = Find(peer)) state->RetryCount = count;
}

size_t P2PConnectionTracker::TouchAllTimestamps() {
    // Status, retry count and handshake time stay as they are, so a due handshake remains due.
    for (auto& [peer, state] : _peers) state.LastReceivedTime = state.ConnectionStartTime = Time::RealSinceStart();
    return _peers.size();
}

bool P2PConnectionTracker::IsTimedOut(const ProductUserId& peer, float timeout) const {
    // `IsConnected` is false for an untracked peer, so it must come first to keep the pointer from
    // being null. Silence of exactly `timeout` is still accepted.
    return IsConnected(peer) && Since(GetPeerState(peer)->LastReceivedTime) > timeout;
}

bool P2PConnectionTracker::IsConnectionTimedOut(const ProductUserId& peer, float timeout) const {
    const auto* state = GetPeerState(peer);
    // `Disconnected` counts as well as `Connecting`, which is how a closed peer comes up for a
    // retry.
    return state && state->Status != ConnectionStatus::Connected && Since(state->ConnectionStartTime) > timeout;
}

auto P2PConnectionTracker::Select(auto&& holds) const -> PeerList {
    // The result is a list of copied ids, so callers may add or remove peers while they walk
    // through it. `holds` itself must not change the map.
    PeerList selected;
    for (const auto& [peer, state] : _peers) {
        if (holds(state)) selected.push_back(peer);
    }
    return selected;
}

auto P2PConnectionTracker::GetConnectedPeers() const -> PeerList {
    return Select([](const auto& state) { return state.Status == ConnectionStatus::Connected; });
}

auto P2PConnectionTracker::GetTimedOutPeers(float timeout) const -> PeerList {
    // Looks the state up again by its `UserId`, which therefore has to equal its key in the map.
    return Select([&](const auto& state) { return IsTimedOut(state.UserId, timeout); });
}

auto P2PConnectionTracker::GetConnectionTimedOutPeers(float timeout) const -> PeerList {
    return Select([&](const auto& state) { return IsConnectionTimedOut(state.UserId, timeout); });
}

auto P2PConnectionTracker::GetPeersAwaitingHandshake(float interval) const -> PeerList {
    return Select([&](const auto& state) {
        // A `Disconnected` peer gets no handshake here until a retry makes it `Connecting` again.
        // At an interval of 2 s, a peer added at 10 s is first selected at 12 s.
        return state.Status == ConnectionStatus::Connecting && Since(state.LastHandshakeTime) >= interval;
    });
}

}  // namespace orvale
