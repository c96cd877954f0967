/*
 * Checks what the master tables, shift data and debug options make of small files written into a
 * test's content folder. The fixture's constructor writes its tables before a test body runs, and
 * a test reads them by awaiting LoadMasters(), so other content must be in place before that call.
 * The debug option tests use the plain fixture and write their own sound settings.
 */
#include "game/common/developer/debug_options_static.h"
#include "game/common/master_manager.h"
#include "game/common/records/in_game_scene_data.h"
#include "tests/game/game_test.h"

namespace orvale {
namespace {

using testing::ElementsAre;
using testing::Pair;

class MasterTablesTest : public GameTest {
protected:
    MasterTablesTest() {
        // A field left out reads as 0, so row 2 is at level 0. Each group in this table has an
        // anomaly list of its own, without which the load fails.
        WriteTable("stage_list", R"({"Id": 1, "StageId": 21, "GroupId": 2, "DifficultyLevel": 1},
            {"Id": 2, "StageId": 20, "GroupId": 2}, {"Id": 3, "StageId": 10, "GroupId": 1, "Power": 5})");
        WriteTable("stage_anomaly_list_1", R"({"AnomalyId": 7}, {"AnomalyId": 7, "DifficultyLevel": 1},
            {"AnomalyId": 8, "DifficultyLevel": -1}, {"AnomalyId": 9, "DifficultyLevel": 10})");
        WriteTable("stage_anomaly_list_2", "");
        WriteTable("ng_word_list", R"({"Word": "ghoul"}, {"Word": "ばか"}, {"Word": "xyx"}, {"Word": "!?"},
            {"Word": "admin", "MatchType": 1}, {"Word": "staff", "MatchType": 2}, {"Word": "robot", "MatchType": 3})");
    }

    void WriteTable(const std::string& name, const std::string& rows) {
        WriteContent("Assets/Master/" + name + ".json", R"({"Datas": [)" + rows + "]}");
    }

    MasterManager& masters = MasterManager::Instance();
};

TEST_F(MasterTablesTest, StagesComeInTheOrderOfTheirIds) {
    Await(masters.LoadMasters());
    const StageListMaster& stages = masters.StageListMaster();
    const auto hasId = [](int64_t id) { return testing::Field(&StageListEntry::Id, id); };
    EXPECT_THAT(stages.GetUniqueGroupEntries(), ElementsAre(hasId(3), hasId(1)));
    EXPECT_THAT(stages.GetStageVariants(2), ElementsAre(hasId(2), hasId(1)));
    EXPECT_EQ(stages.GetStageIdsGroupedByDifficulty(),
              (OrderedMap<int, std::vector<int64_t>>{{1, {21}}, {0, {10, 20}}}));
    // Stage 20 is nearer to 10 but is at level 0, so asking for level 1 gives 21.
    EXPECT_EQ(stages.GetNextStage(10, {1}).value().StageId, 21);
    EXPECT_FALSE(stages.GetNextStage(21, {}) || stages.GetNextStage(11, {}));
}

TEST_F(MasterTablesTest, EachLevelCountsWhatItCanShow) {
    Await(masters.LoadMasters());
    const StageAnomalyListMaster& list = *masters.StageAnomalyListMasterList().at(1);
    // At level 1 the two rows of anomaly 7 count once and 8 makes 2. The row at -1 counts at 1, 2
    // and 10 but not at 0. As pairs of id and level, the same rows make 3.
    EXPECT_THAT(list.GetTotalCountByDifficulty(), ElementsAre(Pair(0, 1), Pair(1, 2), Pair(2, 2), Pair(10, 3)));
    EXPECT_EQ(list.GetUniqueAnomalyIdAndDifficultyByDifficulty().at(1).size(), 3u);
}

TEST_F(MasterTablesTest, WhoeverWaitedForALoadThatFailedTriesForThemselves) {
    std::filesystem::remove(contentFolder.Path() / "Assets/Master/stage_anomaly_list_2.json");
    // Both tasks are taken before either is awaited, and the failure must reach each. It must not
    // be kept either: the load after the file is back succeeds.
    const Task<> first = masters.LoadMasters();
    const Task<> second = masters.LoadMasters();
    EXPECT_THROW(Await(first), DataError);
    EXPECT_THROW(Await(second), DataError);
    log.Take("Unhandled");

    WriteTable("stage_anomaly_list_2", "");
    Await(masters.LoadMasters());
    EXPECT_EQ(masters.StageAnomalyListMasterList().size(), 2u);
    EXPECT_TRUE(masters.LoadMasters().IsDone());
}

TEST_F(MasterTablesTest, TheNameFilterSeesThroughDisguises) {
    Await(masters.LoadMasters());
    for (const char* name : {"Gh0ul", "gh\u043Eul", "ＧＨＯＵＬ", "g.h o★uーl", "ghooouul", "バカ", "馬鹿", "axyxb",
                             "4dm1n", "staffer", "myrobot"}) {
        EXPECT_FALSE(masters.NgWordListMaster().IsValidName(name)) << name;
    }
    // MatchType narrows the match: 2 spares "distaff", 3 spares "robots", and 1 spares "badminton"
    // although "admin" is inside it.
    for (const char* name : {"", "Mika", "gh０ul", "ﾊﾞｶ", "xyyx", "admiral", "badminton", "distaff", "robots"}) {
        EXPECT_TRUE(masters.NgWordListMaster().IsValidName(name)) << name;
    }
}

TEST_F(MasterTablesTest, ARestartCopiesTheShiftButNotItsReconnection) {
    Await(masters.LoadMasters());
    InGameSceneData shift{.IsReconnection = true};
    shift.SetData(InGameMode::Multi, 100001, 10, "", masters.StageListMaster().GetStageByStageId(1, 0));
    InGameSceneData again;
    again.SetData(shift);
    // Group 100001 followed by level 10, both from the arguments. The row passed in is that of
    // group 1 and gives the power of 5.
    EXPECT_EQ(again.StageId(), 10000110);
    EXPECT_EQ(again.powerCount, 5);
    EXPECT_FALSE(again.IsReconnection);
}

using DebugOptionsTest = GameTest;

TEST_F(DebugOptionsTest, ListsEachSoundKeyOnce) {
    WriteContent("Assets/Settings/AudioSettings.asset", R"({"seList": [{"accessKey": "Owl", "subCategory": "Amb"}, {},
        {"accessKey": "Knock", "subCategory": "SFX"}, {"accessKey": "Owl", "subCategory": "Amb"}]})");
    DebugOptionsStatic& options = DebugOptionsStatic::Instance();
    options.SetupAsync().Forget();
    // Asked for a second time without waiting for the first, which must not list the keys twice.
    Await(options.SetupAsync());
    EXPECT_THAT(options.SeAccessKeys, ElementsAre("Owl", "Knock"));
    EXPECT_THAT(options.SeAmbAccessKeys, ElementsAre("Owl"));
}

TEST_F(DebugOptionsTest, SetUpCompletesWithoutTheSoundSettings) {
    WriteContent("Assets/Settings/AudioSettings.asset", "damaged");
    Await(DebugOptionsStatic::Instance().SetupAsync());
    EXPECT_TRUE(DebugOptionsStatic::Instance().SetupAsync().IsDone());
    EXPECT_TRUE(DebugOptionsStatic::Instance().SeAudioDatas.empty() &&
                DebugOptionsStatic::Instance().SeAmbAccessKeys.empty());
    EXPECT_EQ(log.Count("the sound test has no sounds"), 1);
}

}  // namespace
}  // namespace orvale
