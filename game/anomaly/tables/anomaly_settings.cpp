/*
 * Looks up entries and volumes in the settings assets, answering a missing entry with null and a
 * missing volume with a warning and silence.
 */
#include "game/anomaly/tables/anomaly_settings.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/log.h"

namespace orvale {

namespace {

float Silence(std::string_view reason) {
    Log::Warning(fmt::format("[SO_InGameAnomalySound] {}", reason));
    return 0;
}

}  // namespace

// Both ids must match, as one anomaly may have entries in several rooms. The first match wins, and
// the pointer lasts only as long as `anomalyEntries` is unchanged.
auto SO_NonMasterAnomalyData::GetAnomaly(int anomalyId, int locationId) const -> const AnomalyEntry* {
    for (const AnomalyEntry& entry : anomalyEntries) {
        if (entry.anomalyId == anomalyId && entry.locationId == locationId) return &entry;
    }
    return nullptr;
}

bool SO_NonMasterAnomalyData::Contains(int anomalyId) const {
    return std::ranges::count(anomalyEntries, anomalyId, &AnomalyEntry::anomalyId) > 0;
}

float SO_InGameAnomalySound::GetVolumeList(int playLocationIndex, int currentLocationIndex) const {
    if (locationVolumeList.empty()) return Silence("locationVolumeList is null or empty");
    // Indices count from 1. With three rooms, 3 reads element 2, while 0 and 4 give silence.
    if (playLocationIndex < 1 || playLocationIndex > std::ssize(locationVolumeList)) {
        return Silence(fmt::format("playLocationIndex {} is out of range (Count: {})", playLocationIndex,
                                   locationVolumeList.size()));
    }

    const std::vector<float>& volumes = locationVolumeList[playLocationIndex - 1].volumeList;
    if (volumes.empty()) {
        return Silence(fmt::format("volumeList at playLocationIndex {} is null or empty", playLocationIndex));
    }
    // Checked against this room's own list, since the lists may differ in length.
    if (currentLocationIndex < 1 || currentLocationIndex > std::ssize(volumes)) {
        return Silence(
            fmt::format("currentLocationIndex {} is out of range (Count: {})", currentLocationIndex, volumes.size()));
    }
    return volumes[currentLocationIndex - 1];
}

}  // namespace orvale
