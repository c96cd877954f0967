#pragma once

#include <cstdint>
#include <deque>

#include "server/base/rate_limit.h"

namespace orvale::server {

/// Tells, of what has been read from a connection, by when it had all arrived at the latest. When the server falls
/// behind, what it reads has waited in the connection's buffers, where nothing else would know for how long.
class Arrivals {
public:
    /// Asks the connection how much it has received and how much of that is unread. Gives `now` if it cannot.
    Time ArrivedBy(int descriptor, Time now);

    /// The same, from those counts: the time of the first recent reading at which the connection had received as much
    /// as has now been read.
    Time ArrivedBy(Time now, std::uint64_t received, std::uint64_t unread);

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
