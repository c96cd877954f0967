/*
 * Runs the work through `std::async` and looks once a frame whether it has ended, so the loop
 * keeps going meanwhile.
 */
#include "engine/tasks/background.h"

#include <future>

#include "engine/base/service.h"
#include "engine/tasks/wait.h"
#include "engine/time/clock.h"

namespace orvale {

Task<> RunInBackground(std::function<void()> work) {
    using namespace std::chrono_literals;
    auto outcome = std::async(std::launch::async, std::ref(work));
    co_await WaitUntil(
        [&] { return Service<Clock>().IsStepped() || outcome.wait_for(0s) == std::future_status::ready; });
    // Rethrows what the work threw. Under a stepped clock the work may still be running, and this
    // blocks until it ends.
    outcome.get();
}

}  // namespace orvale
