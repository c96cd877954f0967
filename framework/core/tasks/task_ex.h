#pragma once

#include <exception>
#include <functional>
#include <memory>

#include "engine/scene/scene_loading.h"
#include "engine/tasks/task.h"

/// Waits with other timings than those of engine/tasks/wait.h, which are the ones to reach for first.
namespace orvale::TaskEx {

/// A failure is logged as information, or handed to `onError`; a cancellation is neither.
void Forget(Task<> task);
void Forget(Task<> task, std::function<void(const std::exception&)> onError);

/// These test inside the call and then every 50 ms of real time. A token that is already cancelled ends them normally.
Task<> WaitUntil(std::function<bool()> predicate, CancellationToken cancellationToken = {});
Task<> WaitWhile(std::function<bool()> predicate, CancellationToken cancellationToken = {});

Task<> Yield(CancellationToken cancellationToken = {});

/// Whether the task was cancelled; a failure passes through.
Task<bool> SuppressCancellationThrow(Task<> task);

Task<> WaitAsync(const SceneLoad& op);

/// Counts the updates of `FrameDelayHelper`, the first of which may still be this frame's. 0 or less costs nothing.
Task<> DelayFrame(int frameCount, CancellationToken cancellationToken = {});
Task<> NextFrame(CancellationToken cancellationToken = {});

}  // namespace orvale::TaskEx
