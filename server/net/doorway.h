#pragma once

#include <cstddef>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "server/base/limits.h"

namespace orvale::server {

/// Counts open connections, in all, for each origin, and those of strangers, whose player has not signed in. When
/// strangers' connections reach their own limit, the oldest of them is cut to make room, so that a flood of them can
/// neither keep a newcomer out nor take the places of players. Any thread may call.
class Doorway {
public:
    /// Holds one connection's place. It must not outlive the doorway.
    class Ticket {
    public:
        Ticket(Doorway& doorway, Origin origin) : origin(std::move(origin)), _doorway(doorway) {}
        Ticket(const Ticket&) = delete;
        ~Ticket();

        /// Its player has signed in, so the connection is no longer cut to make room.
        void Settle();

        const Origin origin;

    private:
        friend class Doorway;

        Doorway& _doorway;
        bool _isStranger = true;
        /// A duplicate of the socket's descriptor while it is a stranger's, by which it can be cut from any thread.
        int _descriptor = -1;
        std::list<Ticket*>::iterator _place;
    };

    explicit Doorway(const Limits& limits)
        : _most(limits.connections),
          _mostPerOrigin(limits.connectionsPerOrigin),
          _mostStrangers(limits.strangerConnections) {}

    /// Null when there is no room. The socket is the connection's, and is cut if a newer stranger needs its place.
    std::unique_ptr<Ticket> Admit(const Origin& origin, int socket);
    std::size_t OpenCount();

private:
    /// With the lock held.
    void Forget(Ticket& stranger);

    const std::size_t _most;
    const std::size_t _mostPerOrigin;
    const std::size_t _mostStrangers;
    std::mutex _mutex;
    std::size_t _open = 0;
    std::unordered_map<std::string, std::size_t> _openPerOrigin;
    /// Oldest first.
    std::list<Ticket*> _strangers;
};

}  // namespace orvale::server
