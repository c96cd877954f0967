#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "protocol/messages.h"
#include "protocol/server_address.h"

namespace orvale::online {

/// One connection to the server, usable from the moment it is asked for: what is sent before it opens waits for it.
/// Nothing here blocks. Destroying an open link still lets out what was sent.
class Link {
public:
    virtual ~Link() = default;

    virtual void Send(protocol::Bytes message) = 0;
    /// Sends an encoded unreliable peer datagram, which the link may drop, counting it, if it has waited too long to
    /// be written; every other message is sent with `Send` and is never dropped. Order is kept either way.
    virtual void SendDatagram(protocol::Bytes message) { Send(std::move(message)); }
    /// The datagrams that the link has dropped as stale.
    virtual std::uint64_t DroppedDatagrams() const { return 0; }
    virtual std::optional<protocol::Bytes> Receive() = 0;
    /// Why the link ended, once it has and all that it brought has been received.
    virtual std::optional<std::string> Failure() const = 0;
};

/// Opens links to one server. It outlives them.
class Connector {
public:
    virtual ~Connector() = default;

    virtual std::unique_ptr<Link> Connect() = 0;
};

/// Links over WebSockets, served by one thread that starts with the first of them.
std::unique_ptr<Connector> SocketConnector(protocol::ServerAddress server);

}  // namespace orvale::online
