/*
 * Reports finished shifts straight to AchievementManager and reads the outcome back as boolean
 * keys in the save. No site is loaded; a test builds the history it needs itself, either from
 * earlier wins or from stored ids of reported anomalies.
 */
#include "framework/core/save/save_file.h"
#include "game/common/master_manager.h"
#include "game/common/stages/stage_keys.h"
#include "game/ingame/achievements/achievement_manager.h"
#include "tests/game/game_test.h"

namespace orvale {
namespace {

class Achievements : public GameTest {
protected:
    static void Finish(int64_t groupId, int64_t level, bool isSuccess) {
        AchievementManager::ReportAchievementStageClearAndAllAnomaliesReported(
            {.groupId = groupId, .difficultylevel = level}, isSuccess);
    }

    static bool Has(std::string_view key) { return SaveFile::Instance().GetBool(key); }
};

TEST_F(Achievements, ClearsRollUpBySiteAndThenByDifficulty) {
    // Neither a lost shift nor a win on group 100005 earns a stage clear.
    Finish(100001, 0, false);
    Finish(100005, 0, true);
    EXPECT_FALSE(Has("stage1_normal_clear") || Has("stage5_normal_clear"));

    // Both keys stay unset until the twelfth win, group 100004 at level 1. With level 1 earlier in
    // the list, the hard key would be set while the loop still expects it unset.
    for (const int level : {10, 0, 1}) {
        for (int64_t groupId = 100001; groupId <= 100004; ++groupId) {
            EXPECT_FALSE(Has("allstages_alldifficulties_clear") || Has("allstage_hard_clear"));
            Finish(groupId, level, true);
        }
    }
    EXPECT_TRUE(Has("allstage_multi_clear") && Has("allstage_hard_clear") && Has("allstages_alldifficulties_clear"));
}

TEST_F(Achievements, ReportsOfEveryDifficultyCountTogetherEvenAfterALostShift) {
    Await(MasterManager::Instance().LoadMasters());
    const auto normal =
        MasterManager::Instance().StageAnomalyListMasterList().at(100001)->GetUniqueAnomalyIdsByDifficulty().at(0);
    // The record key is the group id followed by the level: 1000010 is 100001 with 0, 10000110 is
    // 100001 with 10. The one id held back here arrives under level 10, so only both records
    // together cover the normal set.
    StageKeys::StoreIds(StageKeys::ReportedAnomalyIdKey, 1000010, {std::next(normal.begin()), normal.end()});
    Finish(100001, 0, false);
    EXPECT_FALSE(Has("stage1_normal_allanomalies"));

    StageKeys::StoreIds(StageKeys::ReportedAnomalyIdKey, 10000110, {static_cast<int>(*normal.begin())});
    Finish(100001, 10, false);
    EXPECT_TRUE(Has("stage1_normal_allanomalies"));
    EXPECT_FALSE(Has("stage1_hard_allanomalies"));
}

TEST_F(Achievements, TheCatalogueWrapsBothWays) {
    // Index -1 reaches the catalogue's far end, just as 32 comes round to 0.
    AchievementManager::ReportAchievement(AchievementManager::GetAchievementIndex(-1));
    EXPECT_TRUE(Has("allstages_multi_allanomalies"));
    EXPECT_EQ(AchievementManager::GetAchievementIndex(32), 0);
}

}  // namespace
}  // namespace orvale
