#include "server/base/read_mostly_mutex.h"

#include <atomic>
#include <latch>
#include <mutex>
#include <shared_mutex>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

namespace orvale::server {
namespace {

// More readers than shares, so that some share one; all hold it at once, and the writer gets it only once every one
// of them has let go.
TEST(ReadMostlyMutex, ReadersOnManyThreadsHoldItTogetherAndAWriterWaitsForAllOfThem) {
    constexpr std::size_t Readers = ReadMostlyMutex::Shares + 8;
    ReadMostlyMutex mutex;
    std::atomic<int> inside = 0;
    std::latch allIn(Readers);
    std::latch release(1);
    std::vector<std::jthread> readers;
    for (std::size_t i = 0; i < Readers; ++i) {
        readers.emplace_back([&] {
            const std::shared_lock lock(mutex);
            ++inside;
            allIn.count_down();
            release.wait();
            --inside;
        });
    }
    allIn.wait();
    EXPECT_EQ(inside, static_cast<int>(Readers));

    std::atomic<int> seenByWriter = -1;
    std::jthread writer([&] {
        const std::scoped_lock lock(mutex);
        seenByWriter = inside.load();
    });
    release.count_down();
    writer.join();
    EXPECT_EQ(seenByWriter, 0);

    // And readers after it get it again.
    readers.clear();
    std::jthread([&] { const std::shared_lock lock(mutex); }).join();
}

}  // namespace
}  // namespace orvale::server
