#pragma once

#include <map>
#include <utility>

namespace orvale {

/// The times that callers watch for during one hold, each reported once after it has been passed.
template <class Duration>
class HoldThresholds {
public:
    /// A threshold is watched from its first query on.
    bool TakePassed(Duration threshold) { return std::exchange(_isPassed[threshold], false); }

    void Advance(Duration from, Duration to) {
        for (auto& [threshold, isPassed] : _isPassed) isPassed |= from < threshold && threshold <= to;
    }

private:
    std::map<Duration, bool> _isPassed;
};

}  // namespace orvale
