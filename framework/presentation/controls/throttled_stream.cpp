/*
 * Gives each subscriber its own gate: the first event passes and closes the gate for the window,
 * and events that come meanwhile are dropped, not delayed.
 */
#include "framework/presentation/controls/throttled_stream.h"

#include "engine/time/time.h"

namespace orvale {

Subscription ThrottledStream::Subscribe(Ref<const Object> owner, std::function<void()> action) const {
    const float window = static_cast<float>(_windowMilliseconds) / 1000;
    return _source.Subscribe(std::move(owner), [window, action = std::move(action), opensAt = 0.f]() mutable {
        if (Time::UnscaledNow() < opensAt) return;
        // Set before the action runs, so that an event raised by the action itself meets a closed
        // gate. With 500 ms, a call at 2.0 s drops one at 2.4 s and lets one at 2.5 s through.
        opensAt = Time::UnscaledNow() + window;
        action();
    });
}

}  // namespace orvale
