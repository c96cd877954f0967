#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>

#include "server/base/limits.h"

namespace orvale::server {

/// Counts open connections, in all, for each origin and IPv6 /48, and those of strangers, whose player has not signed
/// in. When strangers' connections reach their own limit, the oldest stranger of the crowd with the most strangers is
/// cut to make room, so that a flood of them can neither keep a newcomer out nor take the places of players. A crowd is
/// an IPv4 address or an IPv6 /48, since the /64s within one are cheap to multiply. Any thread may call.
class Doorway {
public:
    /// Holds one connection's place. It must not outlive the doorway.
    class Ticket {
    public:
        Ticket(Doorway& doorway, Origin origin, int socket)
            : origin(std::move(origin)), _doorway(doorway), _socket(socket) {}
        Ticket(const Ticket&) = delete;
        ~Ticket();

        /// Its player has signed in, so the connection is no longer cut to make room.
        void Settle();
        /// Its player has signed out, so the connection is a stranger's again, and the newest of them.
        void Unsettle();

        const Origin origin;

    private:
        friend class Doorway;

        Doorway& _doorway;
        const int _socket;
        bool _isStranger = false;
        /// A duplicate of the socket's descriptor while it is a stranger's, by which it can be cut from any thread.
        int _descriptor = -1;
        std::uint64_t _arrival = 0;
        std::list<Ticket*>::iterator _place;
    };

    explicit Doorway(const Limits& limits)
        : _most(limits.connections),
          _mostPerOrigin(limits.connectionsPerOrigin),
          _mostPerSite(limits.connectionsPerSite),
          _mostStrangers(limits.strangerConnections) {}

    /// Null when there is no room. The socket is the connection's, and is cut if a newer stranger needs its place.
    std::unique_ptr<Ticket> Admit(const Origin& origin, int socket);
    std::size_t OpenCount();

private:
    /// Where a crowd stands in the order in which strangers are cut: the largest first, then the longest waiting.
    struct Standing {
        std::size_t strangers;
        std::uint64_t oldestArrival;
        /// No two arrive at once, so the crowd is never needed to tell two apart.
        std::string crowd;

        bool operator<(const Standing& other) const {
            return std::tie(other.strangers, oldestArrival) < std::tie(strangers, other.oldestArrival);
        }
    };

    static const std::string& CrowdOf(const Origin& origin) {
        return origin.site.empty() ? origin.network : origin.site;
    }

    /// These with the lock held.
    /// Cuts the oldest stranger of the largest crowd if strangers are at their limit.
    void MakeRoom();
    void Enter(Ticket& stranger);
    void Forget(Ticket& stranger);
    void Unrank(const std::string& crowd, const std::list<Ticket*>& strangers);
    void Rank(const std::string& crowd, const std::list<Ticket*>& strangers);

    const std::size_t _most;
    const std::size_t _mostPerOrigin;
    const std::size_t _mostPerSite;
    const std::size_t _mostStrangers;
    std::mutex _mutex;
    std::size_t _open = 0;
    std::unordered_map<std::string, std::size_t> _openPerOrigin;
    std::unordered_map<std::string, std::size_t> _openPerSite;
    std::size_t _strangerCount = 0;
    std::uint64_t _arrivals = 0;
    /// Each crowd's strangers, oldest first.
    std::unordered_map<std::string, std::list<Ticket*>> _strangersPerCrowd;
    std::set<Standing> _crowds;
};

}  // namespace orvale::server
