/*
 * Drops stale datagrams from the front only, stopping at the first message that must stay or is
 * fresh enough.
 */
#include "server/net/send_queue.h"

namespace orvale::server {

std::size_t SendQueue::DropStale(Time now) {
    std::size_t bytes = 0;
    while (!_queue.empty() && _queue.front().mayDrop && now - _queue.front().since > _longestWait) {
        bytes += _queue.front().message.size();
        _queue.pop_front();
        ++_dropped;
    }
    return bytes;
}

}  // namespace orvale::server
