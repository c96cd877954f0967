#pragma once

#include <functional>

#include "engine/base/event.h"

namespace orvale {

/// A view of an event in which each subscriber, once called, is left in peace for a while of unscaled time.
/// It is for subscribing at once, not for keeping.
class ThrottledStream {
public:
    ThrottledStream(Event<>& source, int windowMilliseconds)
        : _source(source), _windowMilliseconds(windowMilliseconds) {}

    /// Without an owner, the subscription lasts until it is cancelled.
    Subscription Subscribe(Ref<const Object> owner, std::function<void()> action) const;

private:
    Event<>& _source;
    int _windowMilliseconds;
};

}  // namespace orvale
