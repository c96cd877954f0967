/*
 * Tracks the connections to fellow lobby members and queues what they send until it is read.
 * `Take` handles what arrives, `Send` and `AcceptConnection` the local side; both lead to
 * `Advance`, which moves held datagrams to the channel queues and establishes a connection once it
 * is accepted here and heard from there. Closing ends in `Drop`. Membership is read from the
 * session's cached lobby, so that must be current first. Established and closed events go through
 * `Session::Defer` and do not run inside the caller.
 */
#include "engine/online/peers.h"

#include <utility>

#include "engine/online/private/session.h"

namespace orvale::online {

using protocol::PeerMessage;
using protocol::PeerMessageKind;

namespace {

static_assert(Peers::MaxPacketSize == protocol::MaxDatagramBytes);

// What a peer can make this side hold.
constexpr std::size_t MaxConnections = 64;
// Only unaccepted connections keep datagrams waiting, and `Take` opens those only below
// `MaxConnections`, so at most 64 * 64 = 4096 datagrams wait for an accept.
constexpr std::size_t MaxHeldPerConnection = 64;
// Counted over all channels and peers together, through `_receivedCount`.
constexpr std::size_t MaxReceived = 16'384;

}  // namespace

Result Peers::Send(const PeerSocket& to, std::uint8_t channel, std::span<const std::uint8_t> data,
                   PacketReliability reliability) {
    // Both reliable kinds become one. The link keeps order anyway, so `ReliableUnordered` is sent
    // just like `ReliableOrdered`.
    const bool reliable = reliability != PacketReliability::UnreliableUnordered;
    const auto kind = reliable ? PeerMessageKind::Reliable : PeerMessageKind::Unreliable;
    PeerMessage message{to.peer, kind, to.socket, channel, {data.begin(), data.end()}};
    if (!message.IsWellFormed()) return Result::InvalidParameters;
    // Tested before accepting, so that a send that fails here leaves no accepted connection
    // behind.
    if (!_session.IsUp()) return Result::NoConnection;
    if (const auto result = AcceptConnection(to); result != Result::Success) return result;
    _session.Post(std::move(message));
    return Result::Success;
}

std::optional<Datagram> Peers::Receive(std::uint8_t channel) {
    auto& waiting = _received[channel];
    if (waiting.empty()) return std::nullopt;
    auto datagram = std::move(waiting.front());
    waiting.pop_front();
    --_receivedCount;
    return datagram;
}

Result Peers::AcceptConnection(const PeerSocket& remote) {
    if (!PeerMessage{remote.peer, PeerMessageKind::Accepted, remote.socket}.IsWellFormed()) {
        return Result::InvalidParameters;
    }
    if (!IsFellowMember(remote.peer)) return Result::NotFound;
    auto& connection = _connections[remote];
    connection.accepted = true;
    Advance(remote, connection);
    return Result::Success;
}

Result Peers::CloseConnection(const PeerSocket& remote) {
    if (!_connections.contains(remote)) return Result::Success;
    _session.Post({remote.peer, PeerMessageKind::Closed, remote.socket});
    Drop(remote, ConnectionClosedReason::ClosedByLocalUser);
    return Result::Success;
}

Result Peers::CloseConnections(const std::string& socket) {
    for (auto next = _connections.begin(); next != _connections.end();) {
        // The key is copied and the iterator moved on first, because closing erases the entry.
        if (const auto remote = next++->first; remote.socket == socket) CloseConnection(remote);
    }
    return Result::Success;
}

Result Peers::SetRelayControl(RelayControl control) {
    if (control == RelayControl::NoRelays) return Result::InvalidParameters;
    _relayControl = control;
    return Result::Success;
}

void Peers::QueryNatType(Completion<NatType> done) {
    if (done) _session.Defer([done = std::move(done)] { done(Result::Success, NatType::Unknown); });
}

void Peers::Take(PeerMessage message) {
    if (!message.IsWellFormed() || !IsFellowMember(message.peer)) return;
    const PeerSocket remote{std::move(message.peer), std::move(message.socket)};
    if (message.kind == PeerMessageKind::Closed) return Drop(remote, ConnectionClosedReason::ClosedByPeer);
    // Only a datagram opens a connection from the far side, so a late `Accepted` for one closed
    // here is ignored. With 64 connections a new one is refused, while those already known go on.
    if (!_connections.contains(remote) && (!message.IsDatagram() || _connections.size() >= MaxConnections)) return;

    auto& connection = _connections[remote];
    connection.heard = true;
    if (message.IsDatagram() && connection.held.size() < MaxHeldPerConnection) {
        connection.held.push_back({message.channel, std::move(message.data)});
    }
    if (connection.accepted) return Advance(remote, connection);
    // Comes last, because a handler may close the connection at once, which ends the life of
    // `connection`.
    onConnectionRequest.Raise(remote);
}

void Peers::DropStrangers() {
    for (auto next = _connections.begin(); next != _connections.end();) {
        const auto& remote = next++->first;
        if (!IsFellowMember(remote.peer)) Drop(remote, ConnectionClosedReason::ConnectionClosed);
    }
    // A peer that leaves the lobby and returns is met afresh, as a `NewConnection`.
    std::erase_if(_metBefore, [this](const ProductUserId& peer) { return !IsFellowMember(peer); });
    std::erase_if(_interrupted, [this](const auto& entry) { return !IsFellowMember(entry.first); });
}

void Peers::LinkLost(const std::optional<ProductUserId>& peer) {
    for (auto next = _connections.begin(); next != _connections.end();) {
        const auto& [remote, connection] = *next++;
        if (peer && remote.peer != *peer) continue;
        // Only accepted connections are remembered, since `LinkBack` restores them as accepted
        // without asking again.
        if (connection.accepted) _interrupted[remote.peer].insert(remote.socket);
        // What it sent and nobody has read yet goes with the link: read after the close, it would look like the peer
        // being heard again over a line that is still down.
        for (auto& [channel, waiting] : _received) {
            _receivedCount -= std::erase_if(waiting, [&](const Datagram& datagram) { return datagram.from == remote; });
        }
        Drop(remote, ConnectionClosedReason::TimedOut);
    }
}

void Peers::LinkBack(const std::optional<ProductUserId>& peer) {
    for (auto next = _interrupted.begin(); next != _interrupted.end();) {
        auto entry = next++;
        if (peer && entry->first != *peer) continue;
        auto sockets = _interrupted.extract(entry);
        if (!IsFellowMember(sockets.key())) continue;
        for (auto& socket : sockets.mapped()) {
            const PeerSocket remote{sockets.key(), std::move(socket)};
            auto& connection = _connections[remote];
            // Both flags are set without a new exchange, and `established` is cleared so that
            // `Advance` posts `Accepted` and raises the event once more.
            connection.accepted = connection.heard = true;
            connection.established = false;
            Advance(remote, connection);
        }
    }
}

bool Peers::IsFellowMember(const ProductUserId& peer) const {
    return _session.Lobby() && peer != _session.User() && _session.Lobby()->FindMember(peer);
}

void Peers::Advance(const PeerSocket& remote, Connection& connection) {
    for (auto& [channel, data] : connection.held) {
        if (_receivedCount == MaxReceived) break;
        _received[channel].push_back({remote, std::move(data)});
        ++_receivedCount;
    }
    connection.held.clear();
    // Passes once, until `LinkBack` clears the flag. If A sends first, B accepts and posts
    // `Accepted`; A then hears B, is established and posts its own, which changes nothing for B.
    if (!connection.heard || std::exchange(connection.established, true)) return;

    _session.Post({remote.peer, PeerMessageKind::Accepted, remote.socket});
    const auto type = _metBefore.insert(remote.peer).second ? ConnectionEstablishedType::NewConnection
                                                            : ConnectionEstablishedType::Reconnection;
    _session.Defer([this, remote, type] { onConnectionEstablished.Raise(remote, type); });
}

void Peers::Drop(PeerSocket remote, ConnectionClosedReason reason) {
    const auto dropped = _connections.extract(remote);
    // A request that was never accepted ends without an event. Datagrams already in `_received`
    // stay readable.
    if (!dropped || !dropped.mapped().accepted) return;
    _session.Defer([this, remote = std::move(remote), reason] { onConnectionClosed.Raise(remote, reason); });
}

}  // namespace orvale::online
