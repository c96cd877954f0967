#pragma once

#include <string>
#include <vector>

#include "engine/data/fields.h"
#include "game/common/records/anomaly_types.h"

/// The settings assets that stand beside a site's anomaly list.
namespace orvale {

/// The anomalies that are never drawn and have no place in the library: events and follow-ups.
struct SO_NonMasterAnomalyData {
    struct AnomalyEntry {
        int anomalyId = 0;
        int locationId = 0;
        AnomalyDisplayType anomalyDisplayType = AnomalyDisplayType::All;
        int64_t priority = 0;
        int salaryBonusId = 0;

        ORVALE_RECORD(AnomalyEntry, anomalyId, locationId, anomalyDisplayType, priority, salaryBonusId)
    };

    const AnomalyEntry* GetAnomaly(int anomalyId, int locationId) const;
    bool Contains(int anomalyId) const;

    std::vector<AnomalyEntry> anomalyEntries;

    ORVALE_RECORD(SO_NonMasterAnomalyData, anomalyEntries)
};

/// How well a sound in one room is heard from each of the others.
struct SO_InGameAnomalySound {
    struct SoundVolume {
        /// By the camera on screen.
        std::vector<float> volumeList;

        ORVALE_RECORD(SoundVolume, volumeList)
    };

    /// Warns and gives 0 for a camera that the table lacks.
    float GetVolumeList(int playLocationIndex, int currentLocationIndex) const;

    /// By the camera where the sound is made.
    std::vector<SoundVolume> locationVolumeList;

    ORVALE_RECORD(SO_InGameAnomalySound, locationVolumeList)
};

/// A fixed timetable of anomalies, room by room. No site has one: they all draw theirs.
struct SO_AnomalyStageData {
    struct Occurrence {
        int milliseconds = 0;
        int offsetMinMilliseconds = 0;
        int offsetMaxMilliseconds = 0;
        int anomalyId = 0;

        ORVALE_RECORD(Occurrence, milliseconds, offsetMinMilliseconds, offsetMaxMilliseconds, anomalyId)
    };

    struct Location {
        std::string locationName;
        std::vector<Occurrence> data;

        ORVALE_RECORD(Location, locationName, data)
    };

    std::vector<Location> anomalyLocations;

    ORVALE_RECORD(SO_AnomalyStageData, anomalyLocations)
};

}  // namespace orvale
