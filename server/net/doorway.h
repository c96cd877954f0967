#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "server/base/limits.h"

namespace orvale::server {

/// Counts open connections, in all and for each origin, and turns away those beyond the limits. Any thread may call.
class Doorway {
public:
    /// Holds one connection's place. It must not outlive the doorway.
    class Ticket {
    public:
        Ticket(Doorway& doorway, Origin origin) : origin(std::move(origin)), _doorway(doorway) {}
        Ticket(const Ticket&) = delete;
        ~Ticket();

        const Origin origin;

    private:
        Doorway& _doorway;
    };

    explicit Doorway(const Limits& limits) : _most(limits.connections), _mostPerOrigin(limits.connectionsPerOrigin) {}

    /// Null when there is no room.
    std::unique_ptr<Ticket> Admit(const Origin& origin);

private:
    const std::size_t _most;
    const std::size_t _mostPerOrigin;
    std::mutex _mutex;
    std::size_t _open = 0;
    std::unordered_map<std::string, std::size_t> _openPerOrigin;
};

}  // namespace orvale::server
