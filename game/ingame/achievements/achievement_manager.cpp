/*
 * Turns the end of a shift into achievements and serves the catalogue by index. A feat on a site
 * is first written as a flag in the save, then the all-sites flag is derived from the site flags,
 * and the overall one from the all-sites flags, so these steps must keep their order. Nothing is
 * cached between calls: the save carries the state, which is why feats from earlier shifts count.
 */
#include "game/ingame/achievements/achievement_manager.h"

#include <algorithm>
#include <array>
#include <set>

#include <fmt/format.h>

#include "framework/core/save/save_file.h"
#include "framework/presentation/social/social_service_manager.h"
#include "game/common/master_manager.h"
#include "game/common/stages/stage_keys.h"

namespace orvale::AchievementManager {
namespace {

// A row's position is the index that callers use, so moving a row changes what ReportAchievement
// unlocks for a given number. The key is also the name of the save flag, so renaming one leaves a
// flag saved under the old name unread.
constexpr auto Achievements = std::to_array<AchievementInfo>({
    {"古民家のノーマルをステージクリアした", "東北支部補佐", "assistant_tohoku_branch"},
    {"神社のノーマルをステージクリアした", "文化財管理補佐", "assistant_cultural_property"},
    {"旅館のノーマルをステージクリアした", "宿泊施設管理補佐", "assistant_lodging_ops"},
    {"S邸のノーマルをステージクリアした", "北関東支部補佐", "assistant_north_kanto_branch"},
    {"全ステージのノーマルをクリアした", "主任監視員", "senior_monitoring_officer"},
    {"古民家のハードをステージクリアした", "東北支部長", "director_tohoku_branch"},
    {"神社のハードをステージクリアした", "文化財管理責任者", "manager_cultural_property"},
    {"旅館のハードをステージクリアした", "宿泊施設管理責任者", "manager_lodging_ops"},
    {"S邸のハードをステージクリアした", "北関東支部長", "director_north_kanto_branch"},
    {"全ステージのハードをクリアした", "監視業務統括責任者", "chief_monitoring_ops"},
    {"全難易度の全ステージをクリアした", "本部より感謝状授与", "letter_of_appreciation_hq"},
    {"古民家のノーマルの異常をすべて報告した", "A邸通常業務完了通知", "a_residence_normal_complete"},
    {"神社のノーマルの異常をすべて報告した", "T神社通常業務完了通知", "t_shrine_normal_complete"},
    {"旅館のノーマルの異常をすべて報告した", "N旅館通常業務完了通知", "n_inn_normal_complete"},
    {"S邸のノーマルの異常をすべて報告した", "S邸通常業務完了通知", "s_residence_normal_complete"},
    {"古民家のハードの異常をすべて報告した", "A邸特別手当業務完了通知", "a_residence_special_complete"},
    {"神社のハードの異常をすべて報告した", "T神社特別手当業務完了通知", "t_shrine_special_complete"},
    {"旅館のハードの異常をすべて報告した", "N旅館特別手当業務完了通知", "n_inn_special_complete"},
    {"S邸のハードの異常をすべて報告した", "S邸特別手当業務完了通知", "s_residence_special_complete"},
    {"全ステージのノーマルの異常をすべて報告した", "常務理事", "executive_director"},
    {"全ステージのハードの異常をすべて報告した", "専務理事", "managing_director"},
    {"全物件の通常業務、特別手当業務、協力業務の異常をすべて報告した", "監視協会会長", "qdw_president"},
    {"A邸の協力業務を成功させた", "A邸 協力業務達成", "stage1_multi_clear"},
    {"T神社の協力業務を成功させた", "T神社 協力業務達成", "stage2_multi_clear"},
    {"N旅館の協力業務を成功させた", "N旅館 協力業務達成", "stage3_multi_clear"},
    {"S邸の協力業務を成功させた", "S邸 協力業務達成", "stage4_multi_clear"},
    {"全物件の協力業務を成功させた", "全物件 協力業務達成", "allstage_multi_clear"},
    {"A邸の協力業務の異常をすべて報告した", "A邸 協力業務完了通知", "stage1_multi_allanomalies"},
    {"T神社の協力業務の異常をすべて報告した", "T神社 協力業務完了通知", "stage2_multi_allanomalies"},
    {"N旅館の協力業務の異常をすべて報告した", "N旅館 協力業務完了通知", "stage3_multi_allanomalies"},
    {"S邸の協力業務の異常をすべて報告した", "S邸 協力業務完了通知", "stage4_multi_allanomalies"},
    {"全物件の協力業務の異常をすべて報告した", "全物件 協力業務完了通知", "allstages_multi_allanomalies"},
});

constexpr int64_t Stage1GroupId = 100001;
constexpr int StageCount = 4;

/// One thing to do on each site at one difficulty, and what doing it on all of them earns.
struct Series {
    int level;
    std::string_view feat;
    std::string_view allStagesKey;

    std::string KeyOf(int64_t stage) const { return fmt::format("stage{}_{}", stage, feat); }
};

constexpr auto Clears = std::to_array<Series>({
    {0, "normal_clear", "allstage_normal_clear"},
    {1, "hard_clear", "allstage_hard_clear"},
    {10, "multi_clear", "allstage_multi_clear"},
});

// The keys differ in spelling, allstage and allstages, and have to stay as they are, since flags
// are looked up by the exact text.
constexpr auto Collections = std::to_array<Series>({
    {0, "normal_allanomalies", "allstage_normal_allanomalies"},
    {1, "hard_allanomalies", "allstage_hard_allanomalies"},
    {10, "multi_allanomalies", "allstages_multi_allanomalies"},
});

// The report is not awaited, so the flag is saved whatever the platform answers. An achievement
// already held is reported again.
void Unlock(std::string_view key) {
    SocialServiceManager::Instance().ReportUniqueAchievementAsync(std::string(key)).Forget();
    SaveFile::Instance().SetBool(key, true);
}

bool IsComplete(const Series& series) {
    return SaveFile::Instance().GetBool(series.allStagesKey);
}

void UnlockStage(const Series& series, int64_t groupId) {
    // Group 100001 is stage 1 and 100004 is stage 4; 100005 would be stage 5 and is ignored.
    const int64_t stage = groupId - Stage1GroupId + 1;
    if (stage >= 1 && stage <= StageCount) Unlock(series.KeyOf(stage));
}

void RollUp(const Series& series) {
    for (int stage = 1; stage <= StageCount; ++stage) {
        if (!SaveFile::Instance().GetBool(series.KeyOf(stage))) return;
    }
    Unlock(series.allStagesKey);
}

void ReportAchievementStageClear(const InGameSceneData& shift) {
    const auto series = std::ranges::find(Clears, shift.difficultylevel, &Series::level);
    if (series != Clears.end()) {
        UnlockStage(*series, shift.groupId);
        RollUp(*series);
    }
    // The combined clear needs normal and hard only; coop is named because a structured binding
    // has to name every element, so a further row in Clears would not compile here.
    const auto& [normal, hard, coop] = Clears;
    if (IsComplete(normal) && IsComplete(hard)) Unlock("allstages_alldifficulties_clear");
}

/// At any difficulty, alone or with a partner.
std::set<int64_t> EverReportedAt(int64_t groupId) {
    std::set<int64_t> reported;
    for (const StageListEntry& variant : MasterManager::Instance().StageListMaster().GetStageVariants(groupId)) {
        const auto ids = StageKeys::LoadIds(StageKeys::ReportedAnomalyIdKey, variant.StageId);
        reported.insert(ids.begin(), ids.end());
    }
    return reported;
}

void ReportAchievementAllAnomaliesReported(int64_t groupId) {
    const auto& lists = MasterManager::Instance().StageAnomalyListMasterList();
    if (const auto list = lists.find(groupId); list != lists.end()) {
        // Reports from all difficulties are pooled, so an anomaly in the normal bucket counts even
        // if it was reported on a hard shift.
        const std::set<int64_t> reported = EverReportedAt(groupId);
        const auto buckets = list->second->GetUniqueAnomalyIdsByDifficulty();
        for (const Series& series : Collections) {
            // The includes algorithm needs both ranges in ascending order. With 1, 2 and 5
            // reported, a bucket of 2 and 5 is complete and one of 2 and 7 is not.
            if (std::ranges::includes(reported, buckets.at(series.level))) UnlockStage(series, groupId);
        }
    }
    std::ranges::for_each(Collections, RollUp);
    if (std::ranges::all_of(Collections, IsComplete)) Unlock("allstages_alldifficulties_allanomalies");
}

}  // namespace

// A failed shift still counts towards the anomalies, but not towards the clears.
void ReportAchievementStageClearAndAllAnomaliesReported(const InGameSceneData& inGameSceneData, bool isSuccess) {
    if (isSuccess) ReportAchievementStageClear(inGameSceneData);
    ReportAchievementAllAnomaliesReported(inGameSceneData.groupId);
}

int GetAchievementCount() {
    return static_cast<int>(Achievements.size());
}

int GetAchievementIndex(int next) {
    const int count = GetAchievementCount();
    // In C++ the remainder of a negative number is negative or zero, so count is added before the
    // second remainder: with 32 rows, -1 gives 31 and 32 gives 0.
    return (next % count + count) % count;
}

const AchievementInfo& GetAchievementInfo(int index) {
    return Achievements.at(static_cast<size_t>(index));
}

void ReportAchievement(int index) {
    // Index 22 has the key stage1_multi_clear, the same flag RollUp reads, so unlocking it here
    // counts towards the all-sites feat at the next roll-up.
    Unlock(GetAchievementKey(index));
}

}  // namespace orvale::AchievementManager
