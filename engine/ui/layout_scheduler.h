#pragma once

#include <cstdint>

#include "engine/base/service.h"
#include "engine/base/subscription.h"

namespace orvale {

/// The service that lays out every canvas once a frame, and only in frames in which something has changed.
class LayoutScheduler {
public:
    LayoutScheduler();

    static LayoutScheduler& Instance() { return Service<LayoutScheduler>(); }

    /// Objects that come, go, move or are switched are noticed without this.
    void Invalidate() { _isStale = true; }

    /// Does now whatever the layout phase would do.
    void Flush();

    /// How many times the canvases have been laid out.
    int64_t Passes() const { return _passes; }

private:
    bool _isStale = true;
    uint64_t _revision = 0;
    int64_t _passes = 0;
    ScopedSubscription _phase;
};

}  // namespace orvale
