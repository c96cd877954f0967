#include "engine/scene/world.h"
#include "engine/system/application.h"
#include "engine/system/device.h"
#include "framework/core/save/save_file.h"
#include "framework/core/scenes/scene_manager.h"
#include "framework/media/audio/audio_manager.h"
#include "game/common/master_manager.h"
#include "game/common/options/game_option.h"
#include "game/home/result/payslip/salary_detail_anomaly_info.h"
#include "game/home/result/result_letter.h"
#include "game/home/result/salary/salary_tables.h"
#include "tests/game/frontend/screen_test.h"

namespace orvale {
namespace {

class ResultSceneTest : public ScreenTest {
protected:
    ResultSceneTest() {
        Device::Instance().language = "en-US";
        for (const std::string scene : {"HomeScene", "InGameScene"})
            WriteContent("Assets/Scenes/" + scene + ".tableau", R"({"objects": []})");
        Boot();
        SaveFile::Instance().SetInt(GameOption::GetKey("LanguageType"), static_cast<int>(LanguageType::En));
        record.gameTime = 5;
        record.currentInGameSceneData.SetData(InGameMode::Solo, 100001, 0, "as handed over", 5, 1, 2);
    }

    void Enter() { EnterWith(std::make_shared<ResultSceneData>(record)); }
    void EnterWith(HandOver data) {
        Await(SceneManager::Instance().ChangeSceneAsync(SceneInfo::Kind::ResultScene, std::move(data)));
        ASSERT_TRUE(RunUntil([] { return CanPress("ReturnHome") || IsIn("HomeScene"); }));
    }

    static bool IsIn(const std::string& scene) { return static_cast<bool>(World::Instance().FindScene(scene)); }

    ResultSceneData record;
};

TEST_F(ResultSceneTest, ALostShiftNamesItsCause) {
    record.unresolvedAnomalys.assign(9, {"<100101>", "CAM1 <190001>"});
    Enter();
    EXPECT_TRUE(Shows("9 anomalies were left"));
    EXPECT_TRUE(Shows("CAM1 Hearth Room — The doll left the chest"));

    record.isAnomalyTimeLimit = true;
    Enter();
    EXPECT_TRUE(Shows("not reported in time"));

    record.isFalseReport = true;
    record.falseReportCount = 3;
    Enter();
    EXPECT_TRUE(Shows("3 false reports"));
    EXPECT_FALSE(Shows("Completed Shift"));
}

TEST_F(ResultSceneTest, ThePayslipListsEveryReportOrFiveRowsAndTakesTheNameLiterally) {
    SaveFile::Instance().SetString("user_name", "<b><1001>");
    for (const auto& [reports, rows] : {std::pair{0, 5}, {7, 7}}) {
        record.reportedAnomalys.assign(reports, {.descriptionRawTextId = 100101, .salaryBonusId = 1});
        Enter();
        PressButton("OpenPayslip");
        RunFor(0.5f);
        EXPECT_EQ(FindComponents<SalaryDetailAnomalyInfo>().size(), rows);
        EXPECT_TRUE(Shows("To: <b><1001>"));
        EXPECT_FALSE(CanPress("ReturnHome"));
        PressButton("ClosePayslip");
        EXPECT_TRUE(CanPress("ReturnHome"));
    }
}

TEST_F(ResultSceneTest, ASiteIsCompleteOnlyWithEveryAnomalyOfItsDifficulty) {
    Await(MasterManager::Instance().LoadMasters());
    EXPECT_FALSE(ResultLetter::GetAllAnomaliesReported(record));

    const auto levels =
        MasterManager::Instance().StageAnomalyListMasterList().at(100001)->GetUniqueAnomalyIdsByDifficulty();
    record.reportedAnomalyIdList.emplace(levels.at(0).begin(), levels.at(0).end());
    Enter();
    EXPECT_TRUE(Shows("Every known anomaly"));

    record.reportedAnomalyIdList->pop_back();
    EXPECT_FALSE(ResultLetter::GetAllAnomaliesReported(record));
}

TEST_F(ResultSceneTest, AFailedLoadLeavesThePageUsableAndARestartRepeatsTheShift) {
    record.isSuccess = true;
    record.reportedAnomalyIdList = {100101};
    Enter();
    WriteContent("Assets/Scenes/HomeScene.tableau", "broken");
    PressButton("ReturnHome");
    ASSERT_TRUE(RunUntil([&] { return log.Count("シーン遷移失敗(OnReturnMenu): ") > 0; }));

    PressButton("Restart");
    ASSERT_TRUE(RunUntil([] { return IsIn("InGameScene"); }));
    const auto shift = SceneManager::Instance().GetData<InGameSceneData>();
    EXPECT_EQ(shift->StageId(), 1000010);
    EXPECT_EQ(shift->powerCount, 5);
    EXPECT_EQ(shift->reportedAnomalyData, "as handed over");

    AudioManager::Instance()->AllStopAudio(AudioKind::Se);
    RunFor(2);
    const auto chime =
        Await(AudioManager::Instance()->GetAudioData(AudioKind::Se, AudioLoadType::Key, "IngameTimePartition"));
    EXPECT_FALSE(AudioManager::Instance()->IsPlaying(chime));
}

TEST_F(ResultSceneTest, AStageThatNoTableKnowsPaysNothing) {
    record.currentInGameSceneData.groupId = 999;
    Enter();
    EXPECT_TRUE(Shows("Undisclosed"));
    EXPECT_TRUE(Shows("$0.00"));

    PressButton("Quit");
    EXPECT_TRUE(RunUntil([] { return Application::Instance().IsQuitRequested(); }));
}

TEST_F(ResultSceneTest, WithNothingToShowItGoesHome) {
    EnterWith({});
    EXPECT_TRUE(IsIn("HomeScene"));

    WriteContent(SalaryTables::SalaryTaxRateMasterAddress, "broken");
    Enter();
    EXPECT_TRUE(IsIn("HomeScene"));
    EXPECT_EQ(log.Take("The result cannot be shown"), 2);
}

}  // namespace
}  // namespace orvale
