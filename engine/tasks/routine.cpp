/*
 * Frees a routine's frame, and resumes it when the seconds it yielded have run out.
 */
#include "engine/tasks/routine.h"

#include "engine/base/log.h"

namespace orvale {

void Routine::promise_type::unhandled_exception() {
    Log::Unhandled(std::current_exception());
}

Routine::~Routine() {
    if (_handle) _handle.destroy();
}

void Routine::Advance(float seconds) {
    // A new routine has 0 seconds left, so its first call starts it. After a yield of 0.5, steps
    // of 0.2 resume it on the third.
    if (!IsDone() && (_handle.promise().secondsLeft -= seconds) <= 0) _handle.resume();
}

}  // namespace orvale
