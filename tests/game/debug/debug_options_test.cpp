/*
 * Drives the developer options through their public calls and checks what lands in the shared
 * flags, the save file, the log and the debug panel. The first fixture starts DebugOptions and
 * spawns a RuntimeEnvironmentResolver, whose developer flag decides whether the save-changing
 * calls and the panel work. Values go in as text, an index or a toggle, and are read back from the
 * options object as well as from DebugOptionsStatic. The second fixture runs a shift to check that
 * forced ids and automatic reports take effect there.
 */
#include "game/debug/debug_options.h"

#include "engine/panel/debug_panel.h"
#include "framework/core/save/save_file.h"
#include "framework/core/text/base64_helper.h"
#include "framework/media/camera/camera_manager.h"
#include "framework/presentation/localization/localization_manager.h"
#include "game/common/developer/debug_options_static.h"
#include "game/common/developer/runtime_environment_resolver.h"
#include "game/common/master_manager.h"
#include "tests/game/anomaly/shift_test.h"

namespace orvale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// OnStartup has to run before Current is dereferenced. Both fixtures call this from a member
// initialiser, so the options exist before the body of the fixture's constructor runs.
DebugOptions& Started() {
    DebugOptions::OnStartup();
    return *DebugOptions::Current();
}

class DeveloperOptionsTest : public GameTest {
protected:
    // BeDeveloper goes through RuntimeEnvironmentResolver::Instance(), so the component is spawned
    // before a test body can call it.
    DeveloperOptionsTest() { Spawn(R"({"name": "Resolver", "components": {"RuntimeEnvironmentResolver": {}}})"); }

    static void BeDeveloper(bool isDeveloper = true) { RuntimeEnvironmentResolver::Instance()->SetDev(isDeveloper); }

    DebugOptions& options = Started();
    DebugOptionsStatic& flags = DebugOptionsStatic::Instance();
    SaveFile& save = SaveFile::Instance();
};

TEST_F(DeveloperOptionsTest, ForcedIdsAddUpInOrderAndAPieceThatIsNoNumberChangesNothing) {
    // The rows build on each other, since nothing is cleared between them. Row one drops the
    // second 3, row two appends 2, and row three trims an ideographic space, skips the empty piece
    // and drops the repeated 12, giving 3,1,2,12,4. In the last two rows one bad piece rejects the
    // whole text: 5 is not added because of the x, and 9223372036854775808 is one more than a
    // signed 64-bit integer holds.
    const std::pair<std::string, std::string> applies[] = {
        {"3,1,3", "3,1"},
        {"2", "3,1,2"},
        {" 12,\u30004,, 12", "3,1,2,12,4"},
        {"5, x", "5, x"},
        {"9223372036854775808", "9223372036854775808"},
    };
    for (const auto& [text, shown] : applies) {
        options.AnomalyIdsText = text;
        // A successful apply rewrites the text as the full list, while a refused one leaves what
        // was typed.
        options.AnomalyIdsApply();
        EXPECT_EQ(options.AnomalyIdsText, shown) << text;
    }
    EXPECT_THAT(flags.AnomalyIds, ElementsAre(3, 1, 2, 12, 4));
    EXPECT_TRUE(flags.IsForceSelectAnomalyMode);

    options.AnomalyIdsClear();
    EXPECT_THAT(flags.AnomalyIds, IsEmpty());
    EXPECT_FALSE(flags.IsForceSelectAnomalyMode);
    EXPECT_EQ(options.AnomalyIdsText, "");

    options.AnomalyIdsText = " ";
    options.AnomalyIdsApply();
    EXPECT_FALSE(flags.IsForceSelectAnomalyMode) << "an empty list forces nothing";
}

TEST_F(DeveloperOptionsTest, TogglesRaiseTheirStateAndCycleTheDisplayMode) {
    std::vector<std::string> raised;
    auto listen = options.PropertyChanged.Subscribe([&](const std::string& name) { raised.push_back(name); });

    options.AutoAnomalyReport();
    EXPECT_TRUE(flags.IsAutoAnomalyReport);
    EXPECT_EQ(options.AutoAnomalyReportState(), "有効");
    // Two calls turn the flag on and off again. Both raise the property name, which is why it
    // appears twice in the expected list.
    options.AllAnomalyInclude();
    options.AllAnomalyInclude();
    EXPECT_FALSE(flags.IsAllAnomalyInclude);
    EXPECT_EQ(options.AllAnomalyIncludeState(), "無効");
    options.ChangeForcedSuccess();
    options.ChangeIgnoreLobbyReady();
    EXPECT_TRUE(options.ShowForcedSuccess() && options.ShowIgnoreLobbyReady());

    std::vector<std::string> modes;
    // Three steps go once round the modes, so the last one lands on All, which is shown as 自動.
    for (int step = 0; step < 3; ++step) {
        options.ChangeForceDisplayMode();
        modes.push_back(options.ForceDisplayModeState());
    }
    EXPECT_THAT(modes, ElementsAre("赤外線", "サーモグラフィー", "自動"));
    EXPECT_EQ(flags.ForceDisplayMode, AnomalyDisplayType::All);
    EXPECT_THAT(raised, ElementsAre("AutoAnomalyReportState", "AllAnomalyIncludeState", "AllAnomalyIncludeState",
                                    "ShowForcedSuccess", "ShowIgnoreLobbyReady", "ForceDisplayModeState",
                                    "ForceDisplayModeState", "ForceDisplayModeState"));

    // This setter parses at once, with no separate apply step. For "6,?" the text is kept as
    // typed, but the parsed ids remain 4 and 5.
    options.SetAllAnomalyIncludePreferredLocationIds("4, 5");
    options.SetAllAnomalyIncludePreferredLocationIds("6,?");
    EXPECT_EQ(options.AllAnomalyIncludePreferredLocationIds(), "6,?");
    EXPECT_THAT(flags.AllAnomalyIncludePreferredLocationIds, ElementsAre(4, 5));
}

TEST_F(DeveloperOptionsTest, TheSoundTestCountsRoundItsListAndDoesNothingWithoutOne) {
    options.SetAmbSeId(3);
    EXPECT_EQ(options.AmbSeId(), 0) << "the sound settings have not loaded";
    EXPECT_EQ(options.SelectedAmbSeAccessKey(), "");
    // There is no sound to act on yet, so all that is asked of these two calls is that they return
    // normally.
    options.PlayAmbSe();
    options.StopAmbSe();

    flags.SeAudioDatas = {{.accessKey = "Owl"}, {.accessKey = "Wind", .isLoop = true}};
    flags.SeAmbAccessKeys = {"Owl", "Wind", "Rain", "Crow"};
    EXPECT_EQ(options.SelectedAmbSeAccessKey(), "Owl");
    // With four keys, -1 wraps to index 3 (Crow), 9 to index 1 (Wind) and 4 to index 0 (Owl). Wind
    // is marked isLoop, so its key gains the prefix Loop_, while Crow has no entry in SeAudioDatas
    // and is shown plain.
    const std::pair<int, std::string> choices[] = {{-1, "Crow"}, {9, "Loop_Wind"}, {4, "Owl"}};
    for (const auto& [id, key] : choices) {
        options.SetAmbSeId(id);
        EXPECT_EQ(options.SelectedAmbSeAccessKey(), key) << id;
    }
    EXPECT_EQ(options.AmbSeId(), 0);
    EXPECT_EQ(options.SelectedSfxSeAccessKey(), "");
}

TEST_F(DeveloperOptionsTest, TheLanguageWaitsForItsTextsAndIsCountedRoundTheSupportedOnes) {
    // Index 8 comes back as 1, as it does when counting round seven languages.
    options.SetLanguageIndex(8);
    EXPECT_EQ(options.LanguageIndex(), 1);
    EXPECT_EQ(options.LanguageText(), "English");
    // The change is logged at once, yet CurrentLanguage still reads Ja straight after the call.
    options.ChangeLanguage();
    EXPECT_EQ(LocalizationManager::Instance().CurrentLanguage, LanguageType::Ja);
    EXPECT_EQ(log.Count("言語の変更"), 1);
}

TEST_F(DeveloperOptionsTest, TheLibraryUnlockWritesEveryStagesKeysOnceTheTablesHaveLoaded) {
    BeDeveloper();
    options.UnlockAllEncyclopedia();
    EXPECT_FALSE(save.HasKey("ClearStageIdKey_1000010"));

    MasterManager& masters = MasterManager::Instance();
    Await(masters.LoadMasters());
    options.UnlockAllEncyclopedia();
    EXPECT_EQ(save.GetInt("ClearStageIdKey_1000010"), 2);
    // Both save keys end in stage id 100001 followed by 0, in line with the entry levels.at(0).
    // The reported ids are stored as a Base64 list of 64-bit integers and have to match in order.
    const auto levels = masters.StageAnomalyListMasterList().at(100001)->GetUniqueAnomalyIdsByDifficulty();
    const auto reported = Base64Helper::DecodeBase64ToList<int64_t>(save.GetString("ReportedAnomalyId_1000010"));
    EXPECT_THAT(reported, testing::ElementsAreArray(levels.at(0)));
    // Keeps the comparison above from passing on two empty lists.
    EXPECT_FALSE(reported.empty());
}

TEST_F(DeveloperOptionsTest, WhatChangesTheSaveIsRefusedToAnyoneButADeveloper) {
    // The tables are loaded first, so the unlock below is refused for the missing developer flag
    // and not for missing data.
    Await(MasterManager::Instance().LoadMasters());
    save.SetString("UserID", "0123456789abcdef0123456789abcdef");
    save.SetString("WrittenOath", "True");
    options.UnlockAllEncyclopedia();
    options.ReleaseSResidence();
    options.DeleteSaveData();
    options.DeleteSaveDataKeepUserId();
    EXPECT_FALSE(save.HasKey("ClearStageIdKey_1000010"));
    EXPECT_FALSE(flags.IsReleaseSResidence);
    EXPECT_TRUE(save.HasKey("WrittenOath"));
    EXPECT_EQ(log.Count("開発者ではないため実行しません"), 4);

    BeDeveloper();
    options.DeleteSaveDataKeepUserId();
    EXPECT_FALSE(save.HasKey("WrittenOath"));
    EXPECT_EQ(save.GetString("UserID"), "0123456789abcdef0123456789abcdef");
    // With no UserID to keep, the call must not leave an empty one behind.
    save.DeleteKey("UserID");
    options.DeleteSaveDataKeepUserId();
    EXPECT_FALSE(save.HasKey("UserID"));
}

TEST_F(DeveloperOptionsTest, ThePanelOpensForADeveloperAlone) {
    DebugPanel& panel = DebugPanel::Instance();
    PressKey(Key::F12);
    Step(2);
    EXPECT_FALSE(panel.IsOpen());

    BeDeveloper();
    PressKey(Key::F12);
    Step(2);
    ASSERT_TRUE(panel.IsOpen());
    for (const DebugPanel::ShownItem& item : panel.ShownItems()) EXPECT_EQ(item.missingGlyphs, "") << item.text;

    // Losing the flag closes an open panel within one step, with no key pressed.
    BeDeveloper(false);
    Step();
    EXPECT_FALSE(panel.IsOpen());
}

/// The options as the shift reads them.
class DeveloperOptionsInShiftTest : public ShiftTest {
protected:
    DeveloperOptionsInShiftTest() { isScheduling = true; }

    DebugOptions& options = Started();
};

TEST_F(DeveloperOptionsInShiftTest, ForcedIdsReachTheSchedulerOfADevelopersShift) {
    Spawn(R"({"name": "Resolver", "components": {"RuntimeEnvironmentResolver": {}}})");
    RuntimeEnvironmentResolver::Instance()->SetDev(true);
    // The ids are applied before Begin, and the selector gives them in the typed order, 204 before
    // 105.
    options.AnomalyIdsText = "204, 105";
    options.AnomalyIdsApply();
    Begin();
    RunFor(2);
    EXPECT_THAT(selector->SelectedAnomalyIds(), ElementsAre(204, 105));
}

TEST_F(DeveloperOptionsInShiftTest, AutomaticReportsReportForADeveloper) {
    Begin();
    const auto tools = Spawn(R"({"name": "Tools", "tag": "DummyCamera", "position": [0, 0, -10],
        "components": {"Camera": {}, "CameraManager": {}, "RuntimeEnvironmentResolver": {}}})");
    CameraManager::Instance()->AddCamera(tools->GetComponent<Camera>());
    RuntimeEnvironmentResolver::Instance()->SetDev(true);
    options.AutoAnomalyReport();
    Meet(101);
    // DebugUpdate is called by hand once the anomaly has been met, and it files the report for 101
    // that the test never makes itself.
    registry->DebugUpdate();
    EXPECT_TRUE(registry->IsReported(101));
}

}  // namespace
}  // namespace orvale
