#pragma once

#include <string_view>

#include "game/common/records/in_game_scene_data.h"

/// What the player has earned. An achievement is a flag in the save under its key, and is also told to the platform.
namespace orvale::AchievementManager {

/// For the end of a shift, once its reports are in the save.
void ReportAchievementStageClearAndAllAnomaliesReported(const InGameSceneData& inGameSceneData, bool isSuccess);

/// A row of the catalogue that a platform shows. Those of solo play have keys of the platform's own.
struct AchievementInfo {
    std::string_view description;
    std::string_view title;
    std::string_view key;
};

int GetAchievementCount();

/// Wraps any number into the catalogue. The functions below throw for one that lies outside it.
int GetAchievementIndex(int next);

const AchievementInfo& GetAchievementInfo(int index);
inline std::string_view GetAchievementDescription(int index) {
    return GetAchievementInfo(index).description;
}
inline std::string_view GetAchievementTitle(int index) {
    return GetAchievementInfo(index).title;
}
inline std::string_view GetAchievementKey(int index) {
    return GetAchievementInfo(index).key;
}
void ReportAchievement(int index);

}  // namespace orvale::AchievementManager
