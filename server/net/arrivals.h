#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>

#include <sys/types.h>

#include "server/base/rate_limit.h"

namespace orvale::server {

/// Tells, of what has been read from a connection, when it arrived. When the server falls behind, what it reads has
/// waited in the connection's buffers, where nothing else would know for how long.
class Arrivals {
public:
    /// Asks the connection how much it has received and how much of that is unread. Gives `now` if it cannot. `held`
    /// bytes have been taken from the connection, but not yet read. With `isDrained`, the system is known to hold
    /// nothing unread, as when the last receive took less than it asked for, and is not asked. Tells only what the
    /// counts tell, by when it had all arrived at the latest.
    Time ArrivedBy(int descriptor, Time now, std::size_t held = 0, bool isDrained = false);

    /// When what has now been read arrived, from the counts of all that the connection has `received` and of what is
    /// `unread` of it, with the system's `stamp` of the last receive if it has one, and what this thread's `loop` has
    /// lately seen, if it is given.
    ///
    /// What was read had arrived by the first recent reading at which the connection had received as much, and by
    /// the stamp; and after the last reading at which it had not, or at which nothing was left unread. Between the
    /// two, it is taken to have come as far before the stamp as the bytes behind it take at the connection's own
    /// pace: the system joins pieces that wait together under the stamp of the latest, so of a few that came between
    /// two readings the first would otherwise be taken to be as recent as the last. A message read first after a
    /// reading that left nothing unread tells the loop how long such a connection waits for its turn, and none is
    /// taken to have waited over twice what that lately was: a sender whose datagrams come together after a pause,
    /// on a loop that keeps up, is not taken to have sent them apart.
    Time ArrivedBy(Time now, std::uint64_t received, std::uint64_t unread, std::optional<Time> stamp = std::nullopt,
                   class LoopDelay* loop = nullptr);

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
    /// The least time over which the connection's pace is measured; it is measured over one to two of these.
    static constexpr auto PaceSpan = std::chrono::milliseconds(500);

    /// Bytes a second that the connection has lately received, or none if it is not known.
    std::optional<double> Pace(Time now, std::uint64_t received);

    /// Oldest first.
    std::deque<Reading> _readings;
    /// The last reading that had not received what was read since, if any.
    std::optional<Reading> _before;
    /// What has been read since the connection was last found empty arrived no earlier than this, by its loop.
    std::optional<Time> _notBefore;
    /// Where the pace is measured from, and the reading that will next be.
    std::optional<Reading> _paceFrom;
    std::optional<Reading> _paceTo;
};

/// How long a connection found empty at its last turn lately waited on one thread's loop for what came to it since:
/// the middle of the waits noted over the last second, so that a few senders whose datagrams come together do not
/// make it seem long.
class LoopDelay {
public:
    /// The one for the calling thread's loop.
    static LoopDelay& OfThisThread();

    void Note(Time now, Clock::duration waited);
    /// Nothing lately noted tells that the loop is behind.
    Clock::duration Lately(Time now);

private:
    static constexpr std::size_t MostNoted = 64;
    static constexpr auto Span = std::chrono::seconds(1);
    /// How long what `Lately` found is given again before it looks afresh.
    static constexpr auto Kept = std::chrono::milliseconds(10);

    struct Noted {
        Time at;
        Clock::duration waited;
    };

    std::array<Noted, MostNoted> _noted{};
    std::size_t _next = 0;
    Time _foundAt;
    Clock::duration _found{};
    bool _isFound = false;
};

}  // namespace orvale::server
