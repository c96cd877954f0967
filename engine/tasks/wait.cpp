/*
 * Turns conditions into tasks. The waits and delays here come down to `WaitUntil`, which leaves a
 * condition and a token with the `Scheduler`; in the `Tasks` phase of each frame that tests them
 * in the order they were added, and ending a wait resumes its awaiters on the spot. A wait is
 * first tested in the frame after it began, so even a condition that already holds costs one
 * frame.
 */
#include "engine/tasks/wait.h"

#include <deque>

#include "engine/base/service.h"
#include "engine/time/phase.h"
#include "engine/time/time.h"

namespace orvale {
namespace {

/// Tests every pending wait once a frame.
class Scheduler {
public:
    Task<> Add(std::function<bool()> condition, CancellationToken token) {
        return _waits.emplace_back(Wait{std::move(condition), std::move(token), Time::FrameCount()}).end.GetTask();
    }

private:
    struct Wait {
        std::function<bool()> condition;
        CancellationToken token;
        int64_t frameBegun;
        CompletionSource<> end;
    };

    static void Test(Wait& wait) {
        try {
            // The token comes first, so a cancelled wait does not run its condition again, which
            // may refer to things that are gone.
            if (wait.token.IsCancelled()) {
                wait.end.SetCancelled();
            } else if (wait.condition()) {
                wait.end.SetResult();
            }
        } catch (...) {
            wait.end.SetException(std::current_exception());
        }
    }

    void TestAll() {
        const int64_t frame = Time::FrameCount();
        // Resumed tasks add waits during this loop, hence an index and not an iterator. New waits
        // go to the back with the current frame's number, so the first of them ends the pass.
        for (size_t index = 0; index < _waits.size() && _waits[index].frameBegun < frame; ++index) Test(_waits[index]);
        // Ended waits are erased only after the loop, so that the indices hold.
        std::erase_if(_waits, [](const Wait& wait) { return wait.end.IsDone(); });
    }

    /// A deque, because a resumed task adds waits while the one that resumed it is still in use.
    std::deque<Wait> _waits;
    ScopedSubscription _tick = OnPhase(Phase::Tasks).Subscribe([this] { TestAll(); });
};

/// A condition that comes true once `frameTime` has added up to `seconds`.
auto Countdown(float seconds, float (*frameTime)()) {
    // Without the slack, rounding would make three frames of 1/30 s fall short of 0.1 s.
    constexpr double Slack = 1e-6;
    // Written as "not above 0" so that a NaN ends the wait at its first test instead of never.
    return [left = seconds - Slack, frameTime]() mutable { return !((left -= frameTime()) > 0); };
}

}  // namespace

Task<> WaitUntil(std::function<bool()> condition, CancellationToken token) {
    return Service<Scheduler>().Add(std::move(condition), std::move(token));
}

Task<> WaitWhile(std::function<bool()> condition, CancellationToken token) {
    return WaitUntil(std::not_fn(std::move(condition)), std::move(token));
}

Task<bool> WaitUntil(std::function<bool()> condition, float timeout, CancellationToken token) {
    auto hasTimedOut = Countdown(timeout, Time::UnscaledDeltaTime);
    bool holds = false;
    // The condition is asked before the clock, so one that comes true in the very frame of the
    // timeout still gives true.
    co_await WaitUntil([&] { return (holds = condition()) || hasTimedOut(); }, token);
    co_return holds;
}

Task<> NextFrame(CancellationToken token) {
    return DelayFrames(1, std::move(token));
}

Task<> DelayFrames(int frames, CancellationToken token) {
    // With 3 frames the tests see 3, 2 and 1, and the third ends the wait. Zero or less ends at
    // the first test, as 1 does.
    return WaitUntil([frames]() mutable { return frames-- <= 1; }, std::move(token));
}

Task<> Delay(float seconds, CancellationToken token) {
    return WaitUntil(Countdown(seconds, Time::DeltaTime), std::move(token));
}

Task<> DelayUnscaled(float seconds, CancellationToken token) {
    return WaitUntil(Countdown(seconds, Time::UnscaledDeltaTime), std::move(token));
}

// The tasks are already running, so awaiting them in turn takes as long as the slowest, not the
// sum.
Task<> WhenAll(std::vector<Task<>> tasks) {
    std::exception_ptr firstError;
    for (const Task<>& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            // The rest are still awaited after a failure. The error kept is the first in the order
            // of the list, not in time.
            if (!firstError) firstError = std::current_exception();
        }
    }
    if (firstError) std::rethrow_exception(firstError);
}

// Only a cancellation becomes true; another exception passes on to whoever awaits this.
Task<bool> WasCancelled(Task<> task) {
    try {
        co_await task;
    } catch (const TaskCancelled&) {
        co_return true;
    }
    co_return false;
}

}  // namespace orvale
