/*
 * Checks what a player gathers and reaches: coins, stage levels and inventory, and besides them
 * the timing of interstitials and vibration. Most tests call a manager's shared instance and
 * compare the result with what it displays, saves or reports to callbacks. The level test also
 * saves and restarts, since progress must carry over into a game with more levels.
 */
#include "engine/system/vibrator.h"
#include "framework/core/ads/ads_interstitial_encounter.h"
#include "framework/core/input/vibration_manager.h"
#include "framework/core/progression/inventory_manager.h"
#include "framework/core/progression/possession_coin_manager.h"
#include "framework/core/progression/stage_level_manager.h"
#include "framework/core/save/save_file.h"
#include "tests/support/framework_test.h"

namespace orvale {
namespace {

using testing::ElementsAre;
using Progression = FrameworkTest;

TEST_F(Progression, CoinsRefuseNegativeAmountsAndUnpaidCosts) {
    auto& coins = PossessionCoinManager::Instance();
    coins.AddCoin(5);
    coins.AddCoin(-1);
    // Earned coins are shown but cannot be spent yet, so a cost of 6 is refused although 5 + 4 are
    // displayed.
    coins.AddEarnedCoin(4);
    EXPECT_FALSE(coins.TryUseCoin(6));
    EXPECT_FALSE(coins.TryUseCoin(-1));
    EXPECT_TRUE(coins.TryUseCoin(5));
    coins.ForceUseCoin(3);
    // The purse goes 5, 0, -3, as ForceUseCoin may push it below zero. The display adds the 4
    // earned coins: -3 + 4 = 1. The save holds the purse alone.
    EXPECT_EQ(coins.DisplayCoin(), 1);
    EXPECT_EQ(SaveFile::Instance().GetString("PossessionCoin"), "-3");
    EXPECT_EQ(log.Count("所持コイン数が不足です"), 2);
}

TEST_F(Progression, LevelsLoopAndResumeAfterNewOnes) {
    // Sets the highest level, climbs the given number of times and returns the level after each
    // step.
    const auto climb = [](int maxLevel, int times) {
        StageLevelManager::Instance().SetMaxLevel(maxLevel);
        std::vector<int> levels;
        while (times--) {
            StageLevelManager::Instance().LevelUp();
            levels.push_back(StageLevelManager::Instance().CurrentLevel());
        }
        return levels;
    };
    EXPECT_THAT(climb(3, 4), ElementsAre(2, 3, 1, 2));
    SaveFile::Instance().Save();
    Restart();
    // Levels 4 and 5 are new, so they come first. Then the loop goes on at 3, after the 2 reached
    // before the restart.
    EXPECT_THAT(climb(5, 6), ElementsAre(4, 5, 3, 4, 5, 1));
    // The level has fallen back three times: 3 to 1, 5 to 3 and 5 to 1. The display ignores loops:
    // 1 + 4 + 6 = 11.
    EXPECT_EQ(StageLevelManager::Instance().LoopCount(), 3);
    EXPECT_EQ(StageLevelManager::Instance().DisplayLevel(), 11);

    StageLevelManager::Instance().Resrt();
    EXPECT_THAT(climb(2, 2), ElementsAre(2, 1));
    EXPECT_EQ(StageLevelManager::Instance().LoopCount(), 1);
}

TEST_F(Progression, TheInventoryUsesOldStacksFirstAndKeepsProgressItemsApart) {
    const auto inventory = Spawn(R"({"components": {"InventoryManager": {}}})")->GetComponent<InventoryManager>();
    std::vector<int> totals;
    inventory->RegisterAddItemCallback(7, inventory, [&](int total) { totals.push_back(total); });
    inventory->RegisterUseItemAnyCallback(inventory, [&](int, int total) { totals.push_back(-total); });

    // The new stack gets id 10, one above the highest id in both lists, so the two kinds share one
    // numbering.
    inventory->LoadInventory({{4, 7, 3}}, {{9, 95000, 1}});
    inventory->AddItem(7, 3);
    EXPECT_FALSE(inventory->UseItem(7, 7));
    EXPECT_TRUE(inventory->UseItem(7, 4));
    // Using 4 empties the older stack of 3 and takes 1 from the new one, which keeps 2.
    EXPECT_THAT(inventory->GetInventoryList(), ElementsAre(InventoryData{10, 7, 2}));
    // Callbacks receive the total that is left. The refused use of 7 reports nothing and takes
    // nothing.
    EXPECT_THAT(totals, ElementsAre(6, -2));

    using Ids = InventoryManager::Ids;
    // 95000 was loaded as a progress item, so the ordinary calls neither find nor use it, while
    // UseAnyItem does.
    EXPECT_FALSE(inventory->IsHaveItItem(Ids{95000}));
    EXPECT_TRUE(inventory->IsHaveItItem(Ids{7, 96000}));
    EXPECT_FALSE(inventory->UseItem(95000, 1));
    EXPECT_TRUE(inventory->UseAnyItem(95000, 1));
    // A negative count removes the item instead of being stored.
    inventory->SetItemCount(7, -5);
    EXPECT_TRUE(inventory->GetInventoryList().empty());
}

TEST_F(Progression, AnInterstitialComesDueWithinItsWindowAndStaysDue) {
    auto& ads = AdsInterstitialEncounter::Instance();
    RunFor(1);
    ads.SetEncounterConditions(6, 1, 2);
    for (int round = 0; round < 3; ++round) {
        // The window runs from 6 - 1 = 5 to 6 + 2 = 8 seconds. At 4.9 it has not opened, and at
        // 8.2 it is over, so the ad must be due wherever in between it fell.
        RunFor(4.9f);
        EXPECT_FALSE(ads.IsEncounter);
        RunFor(3.3f);
        ads.AskEncounterTime();
        EXPECT_TRUE(ads.IsEncounter);
        // Starts the next round, which has to wait just as long again.
        ads.AskReunion();
    }
}

TEST_F(Progression, OnlyNamedVibrationsNeedEnabling) {
    struct Motor : Vibrator {
        bool IsSupported() const override { return true; }
        void Vibrate(std::chrono::milliseconds length) override { lengths.push_back(length.count()); }
        // Records -1 to tell the default vibration from one with a length.
        void VibrateDefault() override { lengths.push_back(-1); }
        std::vector<int64_t> lengths;
    };
    const auto motor = std::make_shared<Motor>();
    Provide<Vibrator>(motor);
    VibrationManager::Vibrate(VibrationType::Long);
    VibrationManager::Vibrate(1500);
    VibrationManager::EnableVibrate(true);
    VibrationManager::Vibrate(VibrationType::Medium);
    // Long is dropped while vibration is off. The plain 1500 gets through even then, but as the
    // default vibration, and Medium lasts 50 ms once enabled.
    EXPECT_THAT(motor->lengths, ElementsAre(-1, 50));
}

}  // namespace
}  // namespace orvale
