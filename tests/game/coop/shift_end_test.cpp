/*
 * Follows a co-op shift to its end and checks what each side sends, saves, writes to the lobby and
 * hands to the result scene. The host decides the outcome, announces it in two packets and leaves
 * it in lobby attributes, while the guest takes its verdict from the packets or, after a lost
 * connection, from the lobby. Retirement, a shift that cannot start and host-only packets sent by
 * a guest are covered too. Most tests wait for the next scene before they read the handed-over
 * data, since it is the change of scene that brings it.
 */
#include "framework/core/lifecycle/app_lifecycle_manager.h"
#include "framework/core/save/save_file.h"
#include "framework/core/scenes/scene_manager.h"
#include "framework/core/state/game_manager.h"
#include "game/anomaly/context/shift_time.h"
#include "game/anomaly/controllers/base_anomaly_controller.h"
#include "game/anomaly/tables/in_game_master_manager.h"
#include "game/common/records/result_scene_data.h"
#include "game/common/stages/stage_keys.h"
#include "game/coop/ingame/multi_in_game_scene_entry.h"
#include "game/coop/sync/cooperative_report_settings.h"
#include "game/coop/sync/multi_anomaly_sync.h"
#include "tests/game/coop/coop_shift_test.h"

namespace orvale {
namespace {

using testing::Contains;
using testing::StartsWith;

// The save keys are filled with this id, so it has to match the stage that the fixture enters.
// Otherwise the checks would read another stage's entries.
constexpr int64_t CoopStage = 10000110;

// Comes back null when no result was handed over, which is how the retirement test sees that none
// was made.
std::shared_ptr<ResultSceneData> HandedOverResult() {
    return SceneManager::Instance().TryGetData<ResultSceneData>();
}

/// A joint anomaly of the farmhouse, and one that either player reports alone.
std::pair<int, int> JointAndSingleReportIds() {
    // Zero means not found yet. A later controller overwrites an earlier one of its kind until
    // both kinds are there: joint 5, joint 7, single 3 gives {7, 3}.
    int joint = 0, single = 0;
    for (const auto& controller : FindComponents<BaseAnomalyController>()) {
        const bool isJoint = static_cast<bool>(controller->GetMultiAdditionalSettings<CooperativeReportSettings>());
        (isJoint ? joint : single) = controller->ReportAnomalyId();
        if (joint != 0 && single != 0) break;
    }
    return {joint, single};
}

TEST_F(CoopShiftTest, TheHostEndsTheNightTellsTheGuestTwiceAndLeavesTheVerdictInTheLobby) {
    EnterAsHost(0);
    EXPECT_EQ(InGameMasterManager::Instance().InGameSceneData().difficultylevel, 10);
    // Pausing in the background is off while the shift lasts and must be back on once it is over,
    // as the last check of this test makes sure.
    EXPECT_FALSE(AppLifecycleManager::EnableBackgroundPause());

    // The clock jumps to half a second before ten minutes, so the night runs out by itself soon
    // after.
    TimeManager::Instance().SetElapsedRealMilliseconds(ShiftClock, 599'500);
    ASSERT_TRUE(RunUntil([] { return IsIn("MultiResultScene"); }));
    RunFor(0.5f);

    const auto ends = Received<MultiGameEndPacket>();
    ASSERT_EQ(ends.size(), 2u);
    // The first packet is provisional and the second carries the final word. A guest that misses
    // the second can still use the first.
    EXPECT_FALSE(ends[0]->IsFinalSnapshot);
    EXPECT_TRUE(ends[1]->IsFinalSnapshot);
    EXPECT_TRUE(ends[1]->IsSuccess);
    EXPECT_EQ(LobbyAttribute("END_REASON"), "RESULT");
    // Only the start of the payload is compared, the rest is left open.
    EXPECT_THAT(LobbyAttribute("END_RESULT"), StartsWith("1,0,0,0,"));
    EXPECT_EQ(LobbyAttribute("GAME_STARTED"), "0");
    EXPECT_EQ(log.Count("[Game | MultiInGameSceneEntry]</color> 成功"), 1);
    EXPECT_EQ(log.Count("リザルト構築: useHostSnapshot=False, "), 1);

    const auto result = HandedOverResult();
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->isSuccess);
    EXPECT_EQ(result->currentInGameSceneData.difficultylevel, 10);
    EXPECT_EQ(SaveFile::Instance().GetInt(StageKeys::Fill(StageKeys::ClearStageIdKey, CoopStage)), 2);
    EXPECT_TRUE(AppLifecycleManager::EnableBackgroundPause());
}

// The parameter tells whether the host's final packet arrives after the provisional one.
class GuestVerdict : public CoopShiftTest, public testing::WithParamInterface<bool> {};

TEST_P(GuestVerdict, TheGuestWaitsAWhileForTheHostsFinalWord) {
    const bool isFinalSent = GetParam();
    EnterAsGuest();
    const auto [joint, single] = JointAndSingleReportIds();
    ASSERT_NE(joint, 0);

    MultiGameEndPacket first;
    first.IsSuccess = true;
    first.GameTime = 5;
    first.IsFinalSnapshot = false;
    first.ReportedAnomalyIds = {joint};
    // The flags run parallel to the ids. A 0 is not counted as the guest's own report and a 1 is,
    // so {0, 1} below gives a count of 1.
    first.ReportedAnomalyReporterFlags = {0};
    PartnerSends(first);
    RunFor(1);
    EXPECT_FALSE(IsPlaying());
    if (isFinalSent) {
        MultiGameEndPacket last = first;
        // The final packet contradicts the first in verdict, reason and reports, so the result
        // shows which of the two was used.
        last.IsSuccess = false;
        last.Reason = MultiGameSync::ReasonAnomalyOverflow;
        last.IsFinalSnapshot = true;
        last.ReportedAnomalyIds = {joint, single};
        last.ReportedAnomalyReporterFlags = {0, 1};
        PartnerSends(last);
    }
    // Without a final packet the guest stops waiting at some point and goes on with the
    // provisional verdict.
    ASSERT_TRUE(RunUntil([] { return IsIn("MultiResultScene"); }));
    EXPECT_EQ(
        log.Count(fmt::format("ホストの判定を使用 IsSuccess={}", isFinalSent ? "False, Reason=1" : "True, Reason=0")),
        1);
    EXPECT_EQ(log.Count("HasSnapshot=True)"), 1);

    const auto result = HandedOverResult();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->isSuccess, !isFinalSent);
    EXPECT_EQ(result->reportedAnomalys.size(), isFinalSent ? 2u : 1u);
    EXPECT_EQ(result->myReportedAnomalyCount, isFinalSent ? 1 : 0);
    // A joint report is the guest's too, so it reaches the guest's library.
    EXPECT_THAT(StageKeys::LoadIds(StageKeys::ReportedAnomalyIdKey, CoopStage), Contains(joint));
}

INSTANTIATE_TEST_SUITE_P(CoopShiftTest, GuestVerdict, testing::Bool());

TEST_F(CoopShiftTest, AGuestRetiresWithItsHostAndSavesNothing) {
    EnterAsGuest();
    PartnerSends(MultiHostRetirePacket());
    ASSERT_TRUE(RunUntil([] { return IsIn("MultiHomeScene"); }));
    // Zero is what an entry that was never written reads as.
    EXPECT_EQ(SaveFile::Instance().GetInt(StageKeys::Fill(StageKeys::ClearStageIdKey, CoopStage)), 0);
    EXPECT_FALSE(HandedOverResult());
}

TEST_F(CoopShiftTest, AReconnectingGuestFindsTheEndInTheLobbyOnceNoNewGameHasBegun) {
    EnterAsGuest();
    // The partner falls silent, which brings up the reconnecting popup. From then on the guest can
    // learn of the end only through the lobby.
    isAlive = false;
    ASSERT_TRUE(RunUntil([] { return IsOpen(MultiInGameSceneEntry::ReconnectingPopupKey); }));

    // An end reason beside a GAME_STARTED of "1" may belong to an earlier game, so it must not end
    // the wait.
    PartnerWritesLobby({{"GAME_STARTED", "1"}, {"END_REASON", "RESULT"}, {"END_RESULT", "1,0,0,0,5"}});
    RunFor(2);
    EXPECT_TRUE(IsOpen(MultiInGameSceneEntry::ReconnectingPopupKey));

    PartnerWritesLobby({{"GAME_STARTED", "0"}});
    ASSERT_TRUE(RunUntil([] { return IsIn("MultiResultScene"); }));
    // The payload "1,0,0,0,5" is rejected as malformed. Its leading 1 is therefore not taken as a
    // success, and the result falls back to a failure with a time of 0.
    EXPECT_EQ(log.Count("終了結果ペイロードが不正"), 1);
    const auto result = HandedOverResult();
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->isSuccess);
    EXPECT_EQ(result->gameTime, 0);
}

TEST_F(CoopShiftTest, AShiftThatCannotBeginGoesBackToTheRoomAndReleasesWhatItHeld) {
    Await(EOSLobbyManager::Instance()->CreateLobby({}));
    auto nowhere = std::make_shared<InGameSceneData>();
    // The tables hold no stage with this id, so the shift fails while it is being set up, after
    // the lobby has been joined.
    nowhere->SetData(InGameMode::Multi, 999'999, 10, "", nullptr);
    SceneManager::Instance().ChangeSceneAsync(SceneInfo::Kind::MultiInGameScene, nowhere).Forget();
    ASSERT_TRUE(RunUntil([] { return IsIn("MultiHomeScene"); }));
    EXPECT_EQ(log.Count("The shift cannot begin"), 1);
    // Whatever the failed start took has to be given back: the sync object, the background pause
    // and the game's own pause.
    EXPECT_FALSE(MultiAnomalySync::Instance());
    EXPECT_TRUE(AppLifecycleManager::EnableBackgroundPause());
    EXPECT_FALSE(GameManager::Instance().IsPause());
}

TEST_F(CoopShiftTest, OnlyTheHostSpeaksForTheShift) {
    EnterAsHost();
    auto end = std::make_unique<MultiGameEndPacket>();
    // If obeyed, this packet would end the shift as a success, so a shift that is still playing
    // shows it was dropped.
    end->IsSuccess = true;
    std::vector<std::unique_ptr<P2PPacket>> hostsWords;
    hostsWords.push_back(std::move(end));
    hostsWords.push_back(std::make_unique<MultiHostRetirePacket>());
    hostsWords.push_back(std::make_unique<MultiHostSnapshotPacket>());
    hostsWords.push_back(std::make_unique<MultiGameStateResponsePacket>());
    hostsWords.push_back(std::make_unique<MultiCoopReportCompletePacket>());
    hostsWords.push_back(std::make_unique<MultiReportResultPacket>());
    hostsWords.push_back(std::make_unique<MultiAnomalySelectPacket>());
    for (const auto& packet : hostsWords) PartnerSends(*packet);
    RunFor(1);
    EXPECT_TRUE(IsPlaying());
    // Seven packets were sent, and each must be refused once.
    EXPECT_EQ(log.Count("送信元が不正なパケットを破棄"), 7);
}

}  // namespace
}  // namespace orvale
