/*
 * Fills the record that starts a shift and derives the stage's id from it. The overload that takes
 * a table entry unpacks it and passes the values to the one that assigns the fields.
 */
#include "game/common/records/in_game_scene_data.h"

#include "framework/core/text/string_ex.h"
#include "game/common/stages/stage_list_master.h"

namespace orvale {

void InGameSceneData::SetData(InGameMode newMode, int64_t group, int64_t level, std::string reported,
                              const StageListEntry* entry) {
    // A default row stands in for a missing entry, so the call below needs no null check.
    const StageListEntry row = entry ? *entry : StageListEntry();
    SetData(newMode, group, level, std::move(reported), row.Power, row.AmbienceSoundStartAt, row.AmbienceSoundEndAt);
}

void InGameSceneData::SetData(InGameMode newMode, int64_t group, int64_t level, std::string reported, int64_t power,
                              int64_t soundStartAt, int64_t soundEndAt) {
    mode = newMode;
    groupId = group;
    difficultylevel = level;
    reportedAnomalyData = std::move(reported);
    powerCount = power;
    ambienceSoundStartAt = soundStartAt;
    ambienceSoundEndAt = soundEndAt;
}

void InGameSceneData::SetData(const InGameSceneData& sceneData) {
    // The assignment below overwrites every field, so this flag is set aside and put back.
    const bool isReconnection = IsReconnection;
    *this = sceneData;
    IsReconnection = isReconnection;
}

std::string InGameSceneData::StageIdStr() const {
    // Group 12 at difficulty 1 gives "121", which `StageId` turns into the number 121.
    return fmt::format("{}{}", groupId, difficultylevel);
}

int64_t InGameSceneData::StageId() const {
    return StringEx::ToLong(StageIdStr());
}

}  // namespace orvale
