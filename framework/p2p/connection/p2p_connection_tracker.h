#pragma once

#include <vector>

#include "engine/base/ordered_map.h"
#include "framework/p2p/connection/p2p_session.h"

namespace orvale {

/// How far each peer's connection has come, and when it was last heard from. Times are real seconds.
/// An operation on a peer that is not tracked does nothing.
class P2PConnectionTracker {
public:
    enum class ConnectionStatus { Connecting, Connected, Disconnected };
    BOOST_DESCRIBE_NESTED_ENUM(ConnectionStatus, Connecting, Connected, Disconnected)

    struct PeerConnectionState {
        ProductUserId UserId;
        ConnectionStatus Status = ConnectionStatus::Connecting;
        float LastReceivedTime = 0;
        float ConnectionStartTime = 0;
        int RetryCount = 0;
        float LastHandshakeTime = 0;
    };

    using PeerList = std::vector<ProductUserId>;

    const OrderedMap<ProductUserId, PeerConnectionState>& Peers() const { return _peers; }

    /// Good until a peer is added or removed.
    const PeerConnectionState* GetPeerState(const ProductUserId& peer) const;
    bool IsConnected(const ProductUserId& peer) const;

    /// Begins a fresh attempt, also for a peer that is tracked already.
    void AddPeer(const ProductUserId& peer);
    void RemovePeer(const ProductUserId& peer);
    void Clear();

    void UpdateStatus(const ProductUserId& peer, ConnectionStatus status);
    void UpdateLastReceived(const ProductUserId& peer);
    void MarkHandshakeSent(const ProductUserId& peer);
    void IncrementRetryCount(const ProductUserId& peer);
    void SetRetryCount(const ProductUserId& peer, int count);
    void ResetRetryCount(const ProductUserId& peer) { SetRetryCount(peer, 0); }

    /// Forgives all silence so far. Gives the number of peers.
    size_t TouchAllTimestamps();

    /// Connected, but silent for longer than `timeout`.
    bool IsTimedOut(const ProductUserId& peer, float timeout) const;
    /// Not connected, in an attempt older than `timeout`.
    bool IsConnectionTimedOut(const ProductUserId& peer, float timeout) const;

    PeerList GetConnectedPeers() const;
    PeerList GetTimedOutPeers(float timeout) const;
    PeerList GetConnectionTimedOutPeers(float timeout) const;
    PeerList GetPeersAwaitingHandshake(float interval) const;

private:
    PeerConnectionState* Find(const ProductUserId& peer);
    PeerList Select(auto&& holds) const;

    OrderedMap<ProductUserId, PeerConnectionState> _peers;
};

}  // namespace orvale
