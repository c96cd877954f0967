#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>

#include "protocol/messages.h"
#include "server/base/rate_limit.h"

namespace orvale::server {

/// What waits to be written to one client, in order. An unreliable datagram that has waited too long is dropped when
/// its turn comes, since by then it would only hold up what follows it; nothing else is ever dropped here.
class SendQueue {
public:
    /// Counts the datagrams dropped, on behalf of the whole server.
    SendQueue(std::chrono::milliseconds longestWait, std::atomic<std::uint64_t>& dropped)
        : _longestWait(longestWait), _dropped(dropped) {}

    void Push(protocol::Bytes message, bool mayDrop, Time now) { _queue.push_back({std::move(message), mayDrop, now}); }
    /// Gives the bytes dropped.
    std::size_t DropStale(Time now);

    bool IsEmpty() const { return _queue.empty(); }
    const protocol::Bytes& Front() const { return _queue.front().message; }
    void Pop() { _queue.pop_front(); }
    /// The first message, taken out of the queue.
    protocol::Bytes Take() {
        auto message = std::move(_queue.front().message);
        _queue.pop_front();
        return message;
    }

private:
    struct Queued {
        protocol::Bytes message;
        bool mayDrop;
        Time since;
    };

    std::chrono::milliseconds _longestWait;
    std::atomic<std::uint64_t>& _dropped;
    std::deque<Queued> _queue;
};

}  // namespace orvale::server
