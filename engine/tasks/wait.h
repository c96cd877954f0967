#pragma once

#include <functional>
#include <vector>

#include "engine/tasks/task.h"

/// What a task can wait for. Every wait is first tested in the next frame, even when it already holds, and then once a
/// frame, in the order the waits began. A cancelled token is noticed at the next test and throws `TaskCancelled`.
namespace orvale {

Task<> WaitUntil(std::function<bool()> condition, CancellationToken token = {});
Task<> WaitWhile(std::function<bool()> condition, CancellationToken token = {});

/// Gives false when `timeout` unscaled seconds pass first.
Task<bool> WaitUntil(std::function<bool()> condition, float timeout, CancellationToken token = {});

Task<> NextFrame(CancellationToken token = {});

/// Like the delays below, lasts at least one frame.
Task<> DelayFrames(int frames, CancellationToken token = {});

/// In seconds that follow the time scale.
Task<> Delay(float seconds, CancellationToken token = {});
Task<> DelayUnscaled(float seconds, CancellationToken token = {});

/// Ends when all have ended, then rethrows the first failure among them.
Task<> WhenAll(std::vector<Task<>> tasks);

/// Gives true, where awaiting `task` would throw `TaskCancelled`.
Task<bool> WasCancelled(Task<> task);

}  // namespace orvale
