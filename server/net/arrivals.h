#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>

#include <sys/types.h>

#include "server/base/rate_limit.h"

namespace orvale::server {

/// Tells, of what has been read from a connection, by when it had all arrived at the latest. When the server falls
/// behind, what it reads has waited in the connection's buffers, where nothing else would know for how long.
class Arrivals {
public:
    /// Asks the connection how much it has received and how much of that is unread. Gives `now` if it cannot. `held`
    /// bytes have been taken from the connection, but not yet read. With `isDrained`, the system is known to hold
    /// nothing unread, as when the last receive took less than it asked for, and is not asked.
    Time ArrivedBy(int descriptor, Time now, std::size_t held = 0, bool isDrained = false);

    /// The same, from those counts: the time of the first recent reading at which the connection had received as much
    /// as has now been read.
    Time ArrivedBy(Time now, std::uint64_t received, std::uint64_t unread);

    /// Asks the system to note when each piece of what the connection receives arrived, for `Receive`.
    static void Stamp(int descriptor);

    /// Reads as `recv` does, without blocking, and gives the system's stamp of what it read, if it has one: the
    /// arrival of the latest piece read from, since the system joins pieces that wait together under the latest's
    /// stamp. What was read had all arrived by then, however little else was read from the connection meanwhile.
    static ssize_t Receive(int descriptor, void* into, std::size_t size, std::optional<Time>& arrivedBy);

private:
    struct Reading {
        Time at;
        std::uint64_t received;
    };

    static constexpr std::size_t MostReadings = 64;

    /// Oldest first.
    std::deque<Reading> _readings;
};

}  // namespace orvale::server
