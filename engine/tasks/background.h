#pragma once

#include <functional>

#include "engine/tasks/task.h"

namespace orvale {

/// Runs `work` on another thread and resumes on the main loop; under a stepped clock, always in the next frame.
/// The work must not touch objects or services. It may use the awaiting coroutine's locals, which outlive it.
Task<> RunInBackground(std::function<void()> work);

}  // namespace orvale
