#pragma once

#include <algorithm>
#include <vector>

#include "game/common/game_log.h"
#include "game/common/records/anomaly_data.h"

/// What the registry's source files share.
namespace orvale {

inline constexpr GameLog RegistryLog{"AnomalyManager"};

/// The first record whose `anomalyId` or `reportAnomalyId`, as `key` says, is `id`; or null.
inline const AnomalyData* FindRecord(const std::vector<AnomalyData>& records, int AnomalyData::* key, int id) {
    const auto record = std::ranges::find(records, id, key);
    return record == records.end() ? nullptr : &*record;
}

inline const AnomalyData* FindByReportId(const std::vector<AnomalyData>& records, int reportAnomalyId) {
    return FindRecord(records, &AnomalyData::reportAnomalyId, reportAnomalyId);
}

inline const AnomalyData* FindByAnomalyId(const std::vector<AnomalyData>& records, int anomalyId) {
    return FindRecord(records, &AnomalyData::anomalyId, anomalyId);
}

}  // namespace orvale
