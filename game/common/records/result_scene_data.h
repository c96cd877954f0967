#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/common/records/anomaly_data.h"
#include "game/common/records/in_game_scene_data.h"

namespace orvale {

/// An anomaly that was still there when the shift ended. Both texts hold unresolved tags.
struct UnresolvedAnomaly {
    std::string description;
    std::string locationName;

    bool operator==(const UnresolvedAnomaly&) const = default;
};

/// How a shift went: what it hands to the result scene.
struct ResultSceneData {
    bool isSuccess = false;
    bool isAnomalyTimeLimit = false;

    /// All the power went on false reports, `falseReportCount` of them.
    bool isFalseReport = false;

    /// In game hours.
    float gameTime = 0;
    int falseReportCount = 0;

    /// In the order reported, by either player.
    std::vector<AnomalyData> reportedAnomalys;

    /// These four are for co-op only.
    std::vector<AnomalyData> myReportedAnomalys;
    int myReportedAnomalyCount = -1;
    std::string partnerUserName;
    std::string partnerLanguageCode;

    /// How many were reported for the first time ever.
    int newFixedAnomalyCount = 0;
    InGameSceneData currentInGameSceneData;
    std::vector<UnresolvedAnomaly> unresolvedAnomalys;

    /// All that the save now holds for the stage; unset when this shift reported nothing.
    std::optional<std::vector<int>> reportedAnomalyIdList;
};

}  // namespace orvale
