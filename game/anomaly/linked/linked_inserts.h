#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "game/anomaly/linked/linked_action_data.h"

namespace orvale {

/// Times the follow-ups of one anomaly, each of which is armed once and falls due once.
class LinkedInserts {
public:
    void Setup(const std::vector<AnomalyInsertData>& inserts);

    /// Draws the delays of those tied to the moment.
    void Arm(AnomalyIgnitionType type);

    /// Hands `fire` each one that has fallen due; `hasHoldReached` decides for those tied to `Reporting`.
    void FireDue(const std::function<bool(int64_t timing)>& hasHoldReached,
                 const std::function<void(const AnomalyInsertData&)>& fire);

private:
    struct Entry : AnomalyInsertData {
        std::optional<int64_t> ignitionTiming;
        bool isInsert = false;
    };

    std::vector<Entry> _entries;
};

}  // namespace orvale
