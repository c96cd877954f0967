#include "server/net/private/home.h"

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include <boost/asio/executor_work_guard.hpp>
#include <gmock/gmock.h>

namespace orvale::server {
namespace {

// A connection's work may run at once only where nothing else of the connection's runs: never on the loop it is
// moving to while the move is under way there, since the old loop is still handing the socket over.
TEST(Home, NoWorkRunsAtOnceOnTheNewLoopWhileAMoveIsUnderWay) {
    constexpr std::size_t Moves = 200'000;
    asio::io_context from;
    asio::io_context to;
    std::vector<std::shared_ptr<Home>> homes;
    homes.reserve(Moves);
    for (std::size_t move = 0; move < Moves; ++move) homes.push_back(std::make_shared<Home>(from));

    std::atomic<Home*> current = nullptr;
    /// The home whose move is under way.
    std::atomic<Home*> moving = nullptr;
    std::atomic<bool> isDone = false;
    std::atomic<std::size_t> overlaps = 0;
    // The new loop asks all along whether it is home, as a hub's thread that relays to the socket does.
    asio::post(to, [&] {
        while (!isDone.load()) {
            auto* home = current.load();
            if (home && home->IsHere() && moving.load() == home) ++overlaps;
        }
    });
    std::thread other([&] { to.run(); });

    asio::post(from, [&] {
        for (auto& home : homes) {
            current.store(home.get());
            home->MoveTo(to, [&] {
                moving.store(home.get());
                for (int spin = 0; spin < 20; ++spin) std::atomic_signal_fence(std::memory_order_seq_cst);
                moving.store(nullptr);
            });
        }
        isDone.store(true);
    });
    from.run();
    other.join();
    EXPECT_EQ(overlaps, 0);
}

}  // namespace
}  // namespace orvale::server
