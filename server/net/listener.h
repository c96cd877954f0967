#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "server/base/limits.h"
#include "server/base/log.h"
#include "server/net/certificate.h"
#include "server/online/hub.h"
#include "server/web/web_api.h"

namespace orvale::server {

/// Owns the port, the sockets and their threads. It gives plain requests to the web API and WebSockets to the hub,
/// and cuts off whoever is too slow, too large or too many. Destroying it closes every connection.
class Listener {
public:
    struct Settings {
        std::string host;
        std::uint16_t port;
        std::optional<Certificate> certificate;
        unsigned threads;
        Limits limits;
        /// Takes a line on what the server holds and what it could not deliver, once a minute when that has changed.
        Log status;
    };

    Listener(const Settings& settings, WebApi& web, Hub& hub);
    ~Listener();

    std::uint16_t Port() const;
    std::string Status() const;

private:
    class Threads;
    std::unique_ptr<Threads> _threads;
};

}  // namespace orvale::server
