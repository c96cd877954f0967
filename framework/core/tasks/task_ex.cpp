/*
 * Builds its waits out of a few shared pieces. Both forms of `Forget` end in `Watch`, `WaitWhile`
 * is `WaitUntil` with the answer turned round, and `NextFrame` is one round of `DelayFrame`, which
 * resumes through callbacks queued in `FrameDelayHelper`.
 */
#include "framework/core/tasks/task_ex.h"

#include "engine/tasks/wait.h"
#include "framework/core/log/custom_logger.h"
#include "framework/core/tasks/frame_delay_helper.h"

namespace orvale::TaskEx {
namespace {

constexpr float PollSeconds = 0.05f;

// Takes both arguments by value, so that the coroutine still owns them after `Forget` has
// returned.
Task<> Watch(Task<> task, std::function<void(const std::exception&)> onError) {
    try {
        co_await task;
    } catch (const std::exception& error) {
        onError(error);
    }
}

}  // namespace

void Forget(Task<> task) {
    Forget(std::move(task), [](const auto& error) { CustomLogger::Info("FrameworkInfo", "TaskEx", error.what()); });
}

void Forget(Task<> task, std::function<void(const std::exception&)> onError) {
    Watch(std::move(task), std::move(onError)).Forget();
}

Task<> WaitUntil(std::function<bool()> predicate, CancellationToken cancellationToken) {
    while (!cancellationToken.IsCancelled() && !predicate()) co_await DelayUnscaled(PollSeconds, cancellationToken);
}

Task<> WaitWhile(std::function<bool()> predicate, CancellationToken cancellationToken) {
    return TaskEx::WaitUntil(std::not_fn(std::move(predicate)), std::move(cancellationToken));
}

Task<> Yield(CancellationToken cancellationToken) {
    cancellationToken.ThrowIfCancelled();
    // Unqualified, the name would also find `TaskEx::NextFrame` below, which counts the helper's
    // updates.
    co_await orvale::NextFrame(cancellationToken);
}

Task<bool> SuppressCancellationThrow(Task<> task) {
    return WasCancelled(std::move(task));
}

Task<> WaitAsync(const SceneLoad& op) {
    return op.Finished();
}

Task<> DelayFrame(int frameCount, CancellationToken cancellationToken) {
    for (; frameCount > 0; --frameCount) {
        const CompletionSource<> updated;
        // The token is not handed over: the helper would drop the callback of a cancelled one,
        // `updated` would never complete and this wait would hang. The check after the wait
        // reports the cancellation instead.
        FrameDelayHelper::Instance()->StartDelayFrame([updated] { updated.SetResult(); });
        co_await updated.GetTask();
        cancellationToken.ThrowIfCancelled();
    }
}

Task<> NextFrame(CancellationToken cancellationToken) {
    return DelayFrame(1, std::move(cancellationToken));
}

}  // namespace orvale::TaskEx
