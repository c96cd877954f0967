#pragma once

#include <cstdint>
#include <string>

#include "engine/base/enum_names.h"

namespace orvale {

struct StageListEntry;

BOOST_DEFINE_FIXED_ENUM_CLASS(InGameMode, int32_t, Solo, Multi)

/// Which shift to play: what a stage selection, or a restart, hands to the in-game scene.
struct InGameSceneData {
    InGameMode mode = InGameMode::Solo;
    int64_t groupId = 0;
    int64_t difficultylevel = 0;
    int64_t powerCount = 0;

    /// The bounds, in milliseconds, of the pause before each ambient sound.
    int64_t ambienceSoundStartAt = 0;
    int64_t ambienceSoundEndAt = 0;

    /// The ids ever reported on this stage, as the save holds them.
    std::string reportedAnomalyData;

    /// A co-op player is rejoining a shift under way. No `SetData` touches it.
    bool IsReconnection = false;

    /// Without an entry, the power and the pauses are 0.
    void SetData(InGameMode newMode, int64_t group, int64_t level, std::string reported, const StageListEntry* entry);
    void SetData(InGameMode newMode, int64_t group, int64_t level, std::string reported, int64_t power,
                 int64_t soundStartAt, int64_t soundEndAt);
    void SetData(const InGameSceneData& sceneData);

    /// The digits of the group followed by those of the difficulty.
    std::string StageIdStr() const;
    int64_t StageId() const;

    bool IsNormal() const { return difficultylevel == 0; }
    bool IsHard() const { return difficultylevel == 1; }
    bool IsMulti() const { return mode == InGameMode::Multi; }
};

}  // namespace orvale
