#pragma once

#include <functional>
#include <set>
#include <vector>

#include "game/anomaly/tables/anomaly_cycle_master.h"
#include "game/common/stages/stage_anomaly_list_master.h"

namespace orvale {

/// One draw of an anomaly, which leans towards those that the player has never reported.
struct AnomalyDraw {
    static constexpr int MaxTries = 10;

    /// Starts in a category and follows the cycle out of those that offer nothing; 0 when `MaxTries` in a row do not.
    int64_t GetSelectedAnomalyId(int64_t currentCategory) const;

    /// The rows of a category that may occur now; asked again at every try.
    std::function<std::vector<StageAnomalyListEntry>(int64_t category)> candidatesIn;
    const AnomalyCycleMaster& cycle;
    const std::set<int>& reportedIds;

    /// The chance of leaving a category that offers only known anomalies.
    float categorySkipRate;

    /// The chance of drawing among the new ones when it offers both.
    float newAnomalyRate;
};

}  // namespace orvale
