/*
 * Drives a SendQueue with made-up times, so that staleness is tested without waiting.
 */
#include "server/net/send_queue.h"

#include <gmock/gmock.h>

namespace orvale::server {
namespace {

using namespace std::chrono_literals;
using protocol::Bytes;

TEST(SendQueue, DropsOnlyUnreliableDatagramsThatHaveWaitedTooLongAndOnlyWhenTheirTurnComes) {
    std::atomic<std::uint64_t> dropped = 0;
    SendQueue queue(100ms, dropped);
    const Time start;
    queue.Push({1}, false, start);
    queue.Push({2, 2}, true, start);
    queue.Push({3}, true, start + 50ms);
    queue.Push({4}, false, start);
    queue.Push({5}, true, start);

    // The overdue {2, 2} stays, for the reliable {1} is still ahead of it.
    EXPECT_EQ(queue.DropStale(start + 1s), 0);
    EXPECT_EQ(queue.Front(), Bytes{1});
    queue.Pop();
    // {2, 2} has waited 150ms and goes, counted as two bytes; {3} has waited exactly 100ms and
    // stays.
    EXPECT_EQ(queue.DropStale(start + 150ms), 2);
    EXPECT_EQ(queue.Front(), Bytes{3});
    queue.Pop();
    EXPECT_EQ(queue.DropStale(start + 1s), 0);
    EXPECT_EQ(queue.Front(), Bytes{4});
    queue.Pop();
    EXPECT_EQ(queue.DropStale(start + 1s), 1);
    EXPECT_TRUE(queue.IsEmpty());
    // Counts datagrams, not bytes: {2, 2} and {5}.
    EXPECT_EQ(dropped, 2);
}

}  // namespace
}  // namespace orvale::server
