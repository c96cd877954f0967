#pragma once

#include <cstdint>

#include "engine/base/service.h"

namespace orvale {

/// The sitting that the analytics summaries name: the Unix second at which it began, and the run's play time at that
/// moment. `AppLifecycleManager` marks its beginning.
struct AnalyticsSitting {
    int64_t resumeId = 0;
    float resumeTime = 0;

    static AnalyticsSitting& Instance() { return Service<AnalyticsSitting>(); }
};

}  // namespace orvale
