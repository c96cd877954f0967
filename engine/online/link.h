#pragma once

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
