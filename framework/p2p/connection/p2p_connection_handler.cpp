/*
 * Drives each peer from handshake to connection, retry and close. Every step goes to the socket
 * first and, if that succeeds, to the session's list and the tracker. The tracker's clocks then
 * decide which peers the periodic checks pick up, while `_openedPeers` separately remembers what
 * was opened on the socket and not yet closed.
 */
#include "framework/p2p/connection/p2p_connection_handler.h"

#include "engine/base/enum_names.h"
#include "framework/online/online_log.h"

namespace orvale {
namespace {

using online::Result;
using enum P2PConnectionTracker::ConnectionStatus;

constexpr OnlineLog Logger{"P2PConnectionHandler"};
constexpr OnlineLog ManagerLogger{"EOSP2PManager"};

constexpr P2PSendOptions HandshakeOptions{P2PConstants::Channel::System, online::PacketReliability::ReliableOrdered,
                                          true};

}  // namespace

void P2PConnectionHandler::InitiateConnection(const ProductUserId& peer) {
    if (!_session.Sockets() || !peer.IsValid()) return;
    // A failed send records nothing. The tracker is not touched either way, so a caller that wants
    // the handshake timed must mark it itself.
    if (const Result result = _session.Send(peer, P2PConstants::Handshake, HandshakeOptions);
        result != Result::Success) {
        return ManagerLogger.Warning("Failed to initiate connection to {}: {}", peer, EnumName(result));
    }
    NotePeerOpened(peer);
    _session.ListPeer(peer);
    ManagerLogger.Info("Initiated connection to {}", peer);
}

void P2PConnectionHandler::AcceptConnectionInternal(const ProductUserId& peer, bool raiseEvent) {
    if (!_session.Sockets()) return Logger.Warning(" P2PInterface not initialized");
    if (!peer.IsValid()) return Logger.Warning(" Attempted to accept connection from null peer");
    if (const Result result = _session.Sockets()->AcceptConnection(_session.SocketOf(peer));
        result != Result::Success) {
        Logger.Warning(" Failed to accept connection from {}: {}", peer, EnumName(result));
        return _events.RaiseError("Failed to accept connection: " + EnumName(result));
    }

    Logger.Info(" Accepted connection from: {} (waiting for establishment)", peer);
    NotePeerOpened(peer);
    // A connected peer keeps its state. For any other, `AddPeer` restarts the attempt's clock and
    // sets the retry count to 0.
    if (!_tracker.IsConnected(peer)) {
        _tracker.AddPeer(peer);
        _tracker.UpdateStatus(peer, Connecting);
    }
    _session.ListPeer(peer);
    // Without the event the peer stays `Connecting` until `MarkPeerConnected` is called for it.
    if (raiseEvent) {
        _tracker.UpdateStatus(peer, Connected);
        _events.RaisePeerConnected(peer);
    }
}

void P2PConnectionHandler::NotePeerOpened(const ProductUserId& peer) {
    _openedPeers.insert(peer);
}

void P2PConnectionHandler::MarkPeerConnected(const ProductUserId& peer) {
    // Both records must agree before the call is skipped; if either lacks the peer, both are
    // brought up to date.
    if (!peer.IsValid() || (_tracker.IsConnected(peer) && _session.IsConnectedToPeer(peer))) return;
    if (!_tracker.GetPeerState(peer)) _tracker.AddPeer(peer);
    _tracker.UpdateStatus(peer, Connected);
    _session.ListPeer(peer);
    _events.RaisePeerConnected(peer);
}

void P2PConnectionHandler::MarkPeerDisconnected(const ProductUserId& peer, bool raiseEvent) {
    // The attempt's old start time is kept. With the default policy, a peer that connected 60 s
    // ago and now drops is already past the 10 s limit, so the next `HandleConnectionTimeouts`
    // retries it at once.
    _tracker.UpdateStatus(peer, Disconnected);
    _session.RemovePeer(peer);
    if (raiseEvent) _events.RaisePeerDisconnected(peer);
}

// The peer is taken by value because it is still used after the erasures below, which could
// destroy the element a reference came from.
void P2PConnectionHandler::CloseConnection(ProductUserId peer, bool raiseEvent) {
    if (!_session.Sockets()) return Logger.Warning(" P2PInterface not initialized");
    if (!peer.IsValid()) return Logger.Warning(" Attempted to close connection to null peer");
    if (const Result result = _session.Sockets()->CloseConnection(_session.SocketOf(peer)); result != Result::Success) {
        // Leaves the list, the tracker and `_openedPeers` as they were, so the peer still counts
        // as open.
        return Logger.Warning(" Failed to close connection to {}: {}", peer, EnumName(result));
    }
    Logger.Info(" Closed connection to: {}", peer);
    _openedPeers.erase(peer);
    MarkPeerDisconnected(peer, raiseEvent);
}

void P2PConnectionHandler::CloseAllConnections(bool raiseEvents) {
    // A copy, since each close removes a peer from the session's list.
    const auto peers = _session.GetAllPeerIds();
    for (const ProductUserId& peer : peers) CloseConnection(peer, raiseEvents);
    Logger.Info(" Closed all connections. Count: {}, raiseEvents: {}", peers.size(), raiseEvents ? "True" : "False");
}

void P2PConnectionHandler::CloseAllConnectionsOnSocket() {
    // `CloseConnection` erases each peer it closes, so after `CloseAllConnections` only the missed
    // ones are left: with 3 opened and 2 closed, this is 1. The set is emptied even when no
    // session is active.
    const size_t missed = std::exchange(_openedPeers, {}).size();
    if (!_session.IsSessionActive()) return;
    const std::string& socket = _session.SocketId();
    if (const Result result = _session.Sockets()->CloseConnections(socket); result != Result::Success) {
        return Logger.Warning(" CloseConnections failed on socket '{}': {}", socket, EnumName(result));
    }
    Logger.Info(
        " Closed all connections on socket '{}'. Reclaimed {} connection(s) that CloseAllConnections had missed",
        socket, missed);
}

void P2PConnectionHandler::TickPendingHandshakes() {
    if (!_session.Sockets() || _policy.RetryInterval <= 0) return;
    for (const ProductUserId& peer : _tracker.GetPeersAwaitingHandshake(_policy.RetryInterval)) {
        // Marked before sending, so a failed send also waits a full interval before the next try.
        _tracker.MarkHandshakeSent(peer);
        InitiateConnection(peer);
    }
}

void P2PConnectionHandler::DisconnectTimedOutPeers() {
    for (const ProductUserId& peer : _tracker.GetTimedOutPeers(_policy.DisconnectDetectionTime)) {
        Logger.Warning(" Peer timed out: {}", peer);
        // The closed peer stays tracked as `Disconnected`, which is why this check comes before
        // `HandleConnectionTimeouts`: the same pass can then retry it.
        CloseConnection(peer, true);
        _events.RaiseError(fmt::format("Peer {} disconnected due to timeout", peer));
    }
}

void P2PConnectionHandler::HandleConnectionTimeouts() {
    for (const ProductUserId& peer : _tracker.GetConnectionTimedOutPeers(_policy.ConnectionTimeout)) {
        Logger.Warning(" Connection attempt timed out: {}", peer);
        // With a maximum of 3, the counts 0, 1 and 2 lead to a retry and 3 to giving up. At 10 s
        // an attempt, a peer that never answers is dropped after about 40 s.
        if (const auto* state = _tracker.GetPeerState(peer); state && state->RetryCount < _policy.MaxRetryCount) {
            RetryConnection(peer);
        } else {
            GiveUp(peer, fmt::format("Connection to {} timed out", peer));
            Logger.Warning(" Gave up on {} after {} retries. Call ConnectToLobbyMembers to try again.", peer,
                           _policy.MaxRetryCount);
        }
    }
}

void P2PConnectionHandler::RetryConnection(const ProductUserId& peer) {
    if (!peer.IsValid()) return;
    const auto* state = _tracker.GetPeerState(peer);
    if (!state) return Logger.Warning(" Cannot retry - peer not tracked: {}", peer);
    // Checked here too, because this method can be called directly.
    if (state->RetryCount >= _policy.MaxRetryCount) {
        Logger.Warning(" Max retry count reached for peer: {}", peer);
        return GiveUp(peer, fmt::format("Connection to {} failed after {} retries", peer, state->RetryCount));
    }

    _tracker.IncrementRetryCount(peer);
    // Must be a copy: `state` points into the tracker, where accepting sets the count to 0. A
    // second retry goes from 1 to 2, drops to 0 in `AddPeer`, and is put back to 2 below.
    const int attempt = state->RetryCount;
    Logger.Info(" Retrying connection to {} (attempt {}/{})", peer, attempt, _policy.MaxRetryCount);
    // Accepting starts a new attempt from nothing, but the retries made so far still count.
    AcceptConnectionWithoutEvent(peer);
    _tracker.SetRetryCount(peer, attempt);
    InitiateConnection(peer);
}

void P2PConnectionHandler::GiveUp(const ProductUserId& peer, const std::string& error) {
    CloseConnection(peer, true);
    // Without this the peer would stay `Disconnected` in the tracker and time out again at every
    // check.
    _tracker.RemovePeer(peer);
    _events.RaiseError(error);
}

}  // namespace orvale
