#pragma once

#include <cstdint>
#include <string>

#include "game/common/records/anomaly_types.h"

namespace orvale {

/// The camera that shows an anomaly.
struct AnomalyLocationData {
    /// With its text tags unresolved.
    std::string nameRawText;

    /// Counted from 1; 0 when there is no location.
    int index = 0;
};

/// What the tables say about a placed anomaly.
struct AnomalyStageData {
    int anomalyId = 0;
    AnomalyDisplayType anomalyDisplayType = AnomalyDisplayType::All;
    int64_t priority = 0;
    int salaryBonusId = 0;
    AnomalyLocationData LocationData;

    /// Lets a one-time event that was watched before leave out its preparation.
    bool IsCanSkip = false;
};

}  // namespace orvale
