#pragma once

#include <compare>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "engine/base/event.h"
#include "engine/online/types.h"

namespace orvale::protocol {
struct PeerMessage;
}

namespace orvale::online {

class Session;

BOOST_DEFINE_ENUM_CLASS(PacketReliability, UnreliableUnordered, ReliableUnordered, ReliableOrdered)
BOOST_DEFINE_ENUM_CLASS(ConnectionEstablishedType, NewConnection, Reconnection)
/// `ConnectionClosed`: the two no longer share a lobby. `TimedOut`: the peer's link to the server broke, and it may
/// come back in time, when its connections are established again as a `Reconnection`.
BOOST_DEFINE_ENUM_CLASS(ConnectionClosedReason, ClosedByLocalUser, ClosedByPeer, ConnectionClosed, TimedOut)
BOOST_DEFINE_ENUM_CLASS(RelayControl, NoRelays, AllowRelays, ForceRelays)
BOOST_DEFINE_ENUM_CLASS(NatType, Unknown, Open, Moderate, Strict)

/// The far end of a connection: a member of the local user's lobby, on a named socket.
struct PeerSocket {
    ProductUserId peer;
    std::string socket;

    auto operator<=>(const PeerSocket&) const = default;
};

struct Datagram {
    PeerSocket from;
    std::vector<std::uint8_t> data;
};

/// Datagrams between the members of one lobby, always through the server's relay, which vouches for the sender.
///
/// Datagrams arrive in the order they were sent; unreliable ones are dropped when the receiver falls behind, and any
/// are lost while either side's link is down, with those still unread when it broke. Those of a peer that has not been
/// accepted are held, and each raises `onConnectionRequest`. What a peer sent before it closed or left can be received
/// a tick before that is reported.
class Peers {
public:
    static constexpr std::size_t MaxPacketSize = 1170;

    explicit Peers(Session& session) : _session(session) {}

    /// Also accepts the peer. `InvalidParameters` for empty or oversized data, `NoConnection` while the link is down,
    /// `NotFound` when the peer is not another member of the lobby.
    Result Send(const PeerSocket& to, std::uint8_t channel, std::span<const std::uint8_t> data,
                PacketReliability reliability);
    /// The oldest datagram waiting on the channel.
    std::optional<Datagram> Receive(std::uint8_t channel);

    /// `NotFound` when the peer is not another member of the lobby.
    Result AcceptConnection(const PeerSocket& remote);
    /// Closing what is not open succeeds.
    Result CloseConnection(const PeerSocket& remote);
    Result CloseConnections(const std::string& socket);

    RelayControl GetRelayControl() const { return _relayControl; }
    /// `NoRelays` cannot be honoured, and is `InvalidParameters`.
    Result SetRelayControl(RelayControl control);
    /// The type is always `Unknown`: with every datagram relayed, nothing probes it.
    void QueryNatType(Completion<NatType> done);

    Event<const PeerSocket&> onConnectionRequest;
    /// Both sides have accepted.
    Event<const PeerSocket&, ConnectionEstablishedType> onConnectionEstablished;
    Event<const PeerSocket&, ConnectionClosedReason> onConnectionClosed;

private:
    friend class Client;

    struct Held {
        std::uint8_t channel;
        std::vector<std::uint8_t> data;
    };

    struct Connection {
        bool accepted = false;
        bool heard = false;
        bool established = false;
        std::vector<Held> held;
    };

    void Take(protocol::PeerMessage message);
    /// Closes the connections to whoever is no longer in the lobby.
    void DropStrangers();
    /// The peer's link to the server broke, or without a peer the local one did: its connections close as an
    /// interrupted connection's do.
    void LinkLost(const std::optional<ProductUserId>& peer);
    /// It is back in time, and so are the connections that it had.
    void LinkBack(const std::optional<ProductUserId>& peer);

    bool IsFellowMember(const ProductUserId& peer) const;
    void Advance(const PeerSocket& remote, Connection& connection);
    void Drop(PeerSocket remote, ConnectionClosedReason reason);

    Session& _session;
    std::map<PeerSocket, Connection> _connections;
    std::set<ProductUserId> _metBefore;
    /// The sockets on which each peer whose link broke was connected.
    std::map<ProductUserId, std::set<std::string>> _interrupted;
    std::map<std::uint8_t, std::deque<Datagram>> _received;
    std::size_t _receivedCount = 0;
    RelayControl _relayControl = RelayControl::ForceRelays;
};

}  // namespace orvale::online
