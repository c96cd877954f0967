/*
 * Numbers threads from one counter and wraps at `Shares`, so the 33rd gets the first's share.
 */
#include "server/base/read_mostly_mutex.h"

#include <atomic>

namespace orvale::server {

std::size_t ReadMostlyMutex::ThisThreadsShare() {
    static std::atomic<std::size_t> threads = 0;
    thread_local const std::size_t share = threads.fetch_add(1, std::memory_order_relaxed) % Shares;
    return share;
}

}  // namespace orvale::server
