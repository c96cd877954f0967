/*
 * Cuts, silences or delays the partner and checks when a running shift believes the loss, how long
 * it waits and how it recovers or gives up. A loss comes in through a closed connection, a silent
 * host or a raised event, and guards at the start of play and after a reconnection may discard it.
 * Once a loss is believed, a guest waits under a popup and asks for the state when its host is
 * back, while a host waits a shorter time for its guest. Pauses and lost focus are covered too, as
 * neither may pass for a loss. Many checks count log lines, so the exact log texts matter.
 */
#include "engine/scene/world.h"
#include "framework/core/input/click_event_manager.h"
#include "framework/core/scenes/scene_manager.h"
#include "framework/core/state/game_manager.h"
#include "framework/p2p/eos_p2p_manager.h"
#include "framework/p2p/wire/p2p_packet.h"
#include "framework/presentation/localization/localization_manager.h"
#include "game/anomaly/context/shift_time.h"
#include "game/anomaly/scheduler/anomaly_selector.h"
#include "game/coop/ingame/multi_in_game_scene_entry.h"
#include "game/coop/packets/anomaly_packets.h"
#include "game/coop/packets/player_packets.h"
#include "game/coop/sync/multi_anomaly_sync.h"
#include "game/effects/notice/notice_manager.h"
#include "game/ingame/hud/in_game_ui_manager.h"
#include "game/ingame/view/camera_view_controller.h"
#include "tests/game/coop/coop_shift_test.h"

namespace orvale {
namespace {

using Entry = MultiInGameSceneEntry;

/// Past the first seconds of play, in which a lost connection is not believed.
constexpr float PastStartGrace = 6;

bool IsAnyNoticeShown() {
    return NoticeManager::Instance()->IsAnyShowing();
}

TEST_F(CoopShiftTest, ASilentHostIsWaitedForUnderThePopupEachTimeAndAskedForItsState) {
    // No connection is closed in this test, the host just stops talking. The guest has to notice
    // the loss from the silence.
    keepsLink = true;
    EnterAsGuest();
    // This is what the host answers with. The later checks for about 42 seconds on the clock and a
    // power count of 2 show that the answer was applied.
    stateToAnswer.ElapsedRealMilliseconds = 42'000;
    stateToAnswer.CanUsePowerCount = 2;
    RunFor(2);
    // Once at the start, for what the host may have drawn before this side could hear it.
    EXPECT_EQ(Received<MultiGameStateRequestPacket>().size(), 1u);

    // The second round shows that the first loss left nothing behind that would block the popup or
    // the request. After round 1 there are 2 requests, after round 2 there are 3.
    for (int loss = 1; loss <= 2; ++loss) {
        isAlive = false;
        ASSERT_TRUE(RunUntil([] { return IsOpen(Entry::ReconnectingPopupKey); })) << loss;
        EXPECT_TRUE(IsAnyNoticeShown()) << loss;
        RunFor(0.5f);
        ASSERT_TRUE(GameManager::Instance().IsPause()) << "the popup holds the shift";
        // Cursor packets must keep flowing while the shift is paused, or the host would in turn
        // take the guest for lost.
        const size_t cursorsSent = Received<MultiCursorPositionPacket>().size();
        RunFor(1);
        EXPECT_GT(Received<MultiCursorPositionPacket>().size(), cursorsSent) << "silent under the popup";

        isAlive = true;
        ASSERT_TRUE(RunUntil([] { return !IsOpen(Entry::ReconnectingPopupKey); })) << loss;
        RunFor(1);
        EXPECT_EQ(Received<MultiGameStateRequestPacket>().size(), 1u + loss);
        // The clock runs on after the answer has been applied, hence the wide tolerance.
        EXPECT_NEAR(ShiftTime::RealNow(), 42'000, 1'500);
        EXPECT_EQ(InGameUIManager::Instance()->CanUsePowerCount(), 2);
        RunFor(12);
    }
    EXPECT_TRUE(IsPlaying());
}

TEST_F(CoopShiftTest, AGuestWokenFromASuspensionGivesItsSilentHostOnlyFiveSecondsMore) {
    keepsLink = true;
    EnterAsGuest();
    RunFor(PastStartGrace);
    isAlive = false;
    // The sleep comes as a single step and not through RunFor, so the guest meets a jump in time
    // and logs that it has woken.
    Step(1, 4);  // asleep in a pocket, while the host's game hung
    EXPECT_EQ(log.Count("復帰検知"), 1);
    float waited = 0;
    // The bound of 12 seconds ends the loop if the popup never opens. The limit checked below is
    // five seconds and a little slack for the frames.
    for (; waited < 12 && !IsOpen(Entry::ReconnectingPopupKey); waited += CoopShiftTest::FrameSeconds) Step();
    EXPECT_TRUE(IsOpen(Entry::ReconnectingPopupKey));
    EXPECT_LE(waited, 5.1f);
}

TEST_F(CoopShiftTest, AGuestWhoComesBackAsksForTheStateOnceAndBelievesNoLossAtFirst) {
    InGameSceneData record;
    record.SetData(InGameMode::Multi, Farmhouse, 10, "", nullptr);
    record.IsReconnection = true;
    EnterAsGuest(record);
    RunFor(PastStartGrace);
    EXPECT_EQ(Received<MultiGameStateRequestPacket>().size(), 1u);

    // Both events are raised by hand while the partner is still there. Six seconds in, the guard
    // of a reconnected guest still holds, so each one is logged as ignored and no popup opens.
    EOSP2PManager::Instance()->Events().RaisePeerDisconnected(partnerId);
    EOSLobbyManager::Instance()->Events().RaiseLobbyLeft(LobbyLeftReason::HostDisconnected);
    RunFor(1);
    EXPECT_EQ(log.Count("再接続ガード中のP2P切断を無視"), 1);
    EXPECT_EQ(log.Count("再接続ガード中のOnLobbyLeft通知を無視"), 1);
    EXPECT_FALSE(IsOpen(Entry::ReconnectingPopupKey));
    EXPECT_TRUE(IsPlaying());
}

TEST_F(CoopShiftTest, AGuestAsksThreeTimesForAStateThatNeverComesAndPlaysOn) {
    // This must be set before the guest enters, since the first request goes out at the start.
    answersState = false;
    EnterAsGuest();
    // After 16 seconds all three requests are out but the last is still being waited for. The
    // failure is logged within the next two seconds, and no fourth request follows.
    RunFor(16);
    EXPECT_EQ(Received<MultiGameStateRequestPacket>().size(), 3u);
    EXPECT_EQ(log.Count("状態同期リクエスト全試行失敗"), 0);
    RunFor(2);
    EXPECT_EQ(log.Count("状態同期リクエスト全試行失敗"), 1);
    EXPECT_EQ(Received<MultiGameStateRequestPacket>().size(), 3u);
    EXPECT_TRUE(IsPlaying());
}

TEST_F(CoopShiftTest, AGuestCatchesUpOnWhatTheHostDrewBeforeItCouldHear) {
    // The host drew this anomaly before the guest came in, so no selection packet is sent for it
    // here. The state answer is the guest's only source.
    stateToAnswer.ActiveAnomalyIds = {100503};
    EnterAsGuest();
    RunFor(2);
    EXPECT_TRUE(AnomalySelector::Instance()->IsSelectedAnomaly(100503));
}

TEST_F(CoopShiftTest, AGuestBackInTheWindowAsksForTheState) {
    EnterAsGuest();
    RunFor(PastStartGrace);
    // The requests made at the start are counted first, so that the one caused by the returning
    // focus stands out.
    const size_t asked = Received<MultiGameStateRequestPacket>().size();
    World::Instance().NotifyFocus(false);
    RunFor(2);
    EXPECT_TRUE(IsPlaying()) << "the shift goes on in the background";
    World::Instance().NotifyFocus(true);
    RunFor(1);
    EXPECT_EQ(Received<MultiGameStateRequestPacket>().size(), asked + 1);
}

/// On the host's side or the guest's.
class PartnerLostForGood : public CoopShiftTest, public testing::WithParamInterface<bool> {};

TEST_P(PartnerLostForGood, TheShiftGivesUpInTimeThenReleasesItselfAndTheLobby) {
    const bool isHost = GetParam();
    isHost ? EnterAsHost() : EnterAsGuest();
    RunFor(PastStartGrace);
    isAlive = false;
    partner.Peers().CloseConnections("GAME_P2P");
    // The waiting time is measured from the notice, which appears once the loss is believed and
    // not at the moment of the cut.
    ASSERT_TRUE(RunUntil(&IsAnyNoticeShown));
    // The host waits fifteen seconds for its guest, the guest thirty for its host.
    RunFor(isHost ? 14.7f : 29.7f);
    // The run above stops 0.3 seconds short of the limit. The popup must still be closed here and
    // then open soon after.
    EXPECT_FALSE(IsOpen(Entry::LobbyDissolvedPopupKey));
    ASSERT_TRUE(RunUntil([] { return IsOpen(Entry::LobbyDissolvedPopupKey); }));
    EXPECT_EQ(log.Count(isHost ? "ゲスト復帰グレース超過" : "再接続タイムアウト"), 1);
    RunFor(3);
    ASSERT_TRUE(IsOpen(Entry::LobbyDissolvedPopupKey)) << "the player is told why";
    EXPECT_TRUE(Shows(LocalizationManager::Instance().GetText(isHost ? 35017_text : 35016_text)));
    EXPECT_FALSE(IsOpen(Entry::ReconnectingPopupKey));

    // Closing the popup is what lets the shift go on to the mode select. Until then it stays up,
    // as the three seconds above show.
    PopupManager::Instance()->HidePopup(std::string_view(Entry::LobbyDissolvedPopupKey));
    ASSERT_TRUE(RunUntil([] { return IsIn("ModeSelectScene"); }));
    EXPECT_FALSE(EOSLobbyManager::Instance()->IsInLobby());
    EXPECT_FALSE(MultiAnomalySync::Instance());
    // Five parts log that they are disposed of, so one that is left out or disposed of twice
    // changes the count.
    EXPECT_EQ(log.Count("破棄完了"), 5);
}

INSTANTIATE_TEST_SUITE_P(CoopShiftTest, PartnerLostForGood, testing::Bool());

TEST_F(CoopShiftTest, AHostWhoseLobbyIsLostIsToldSoAndRetiresToTheModeSelect) {
    EnterAsHost();
    RunFor(PastStartGrace);
    // The event alone reports the lobby as lost, and the partner stays alive. The host therefore
    // has to act on the event and not on a missing guest.
    EOSLobbyManager::Instance()->Events().RaiseLobbyLeft(LobbyLeftReason::LocalConnectionLost);
    Step(3);
    EXPECT_TRUE(IsAnyNoticeShown());
    ASSERT_TRUE(RunUntil([] { return IsIn("ModeSelectScene"); }));
    EXPECT_TRUE(Received<MultiHostRetirePacket>().empty()) << "a retirement by disconnection is not announced";
}

TEST_F(CoopShiftTest, ADropInTheFirstSecondsOfPlayIsNotBelieved) {
    EnterAsHost();
    // One second in is well within the guard of the first seconds, so the cut below is logged as
    // ignored, even though the connection really closes.
    RunFor(1);
    isAlive = false;
    partner.Peers().CloseConnections("GAME_P2P");
    RunFor(1);
    isAlive = true;
    RunFor(3);
    EXPECT_EQ(log.Count("入場直後ガード中のP2P切断を無視"), 1);
    EXPECT_EQ(log.Count("ゲスト切れ（ホスト）"), 0);
    EXPECT_FALSE(IsAnyNoticeShown());
}

TEST_F(CoopShiftTest, ADropThatMendsWithinHalfASecondIsNoLoss) {
    EnterAsHost();
    RunFor(PastStartGrace);
    // Only the event is raised and the connection stays as it was, so the check half a second
    // later finds the guest still there.
    EOSP2PManager::Instance()->Events().RaisePeerDisconnected(partnerId);
    // Twenty seconds outlast the fifteen that a host waits, so a loss believed by mistake would
    // have ended the shift by now.
    RunFor(20);
    EXPECT_EQ(log.Count("ゲスト切れ（ホスト）"), 0);
    EXPECT_FALSE(IsOpen(Entry::LobbyDissolvedPopupKey));
    EXPECT_TRUE(IsPlaying());
}

TEST_F(CoopShiftTest, AGuestWhoFlickersPastTheConfirmationsLimitIsStillBelievedOnceSteady) {
    EnterAsHost();
    RunFor(PastStartGrace);
    isAlive = false;
    partner.Peers().CloseConnections("GAME_P2P");
    ASSERT_TRUE(RunUntil([this] { return log.Count("ゲスト切れ（ホスト）") == 1; }));

    // Back again and again, but never for the three seconds that would make it believed.
    // The check gives up while the guest is connected, so no new connection is there to start the next one.
    for (int comeback = 0; comeback < 20; ++comeback) {
        // A heartbeat from the partner opens the connection again. Two seconds of it are too few
        // for the three that count as steady.
        PartnerSends(P2PHeartbeatPacket());
        RunFor(2);
        // The limit is looked for before the connection is closed again, which leaves the guest
        // connected when the loop ends. Twenty rounds of 2.2 seconds bound the loop, and the check
        // after it fails if the limit was never reached.
        if (log.Count("P2P安定確認が上限時間に到達") != 0) break;
        partner.Peers().CloseConnections("GAME_P2P");
        RunFor(0.2f);
    }
    ASSERT_EQ(log.Count("P2P安定確認が上限時間に到達"), 1);
    ASSERT_TRUE(IsPlaying());
    EXPECT_EQ(log.Count("P2P安定確認、再接続処理を実行"), 0);

    // From here on the partner stays, so a new confirmation can run its full three seconds.
    isAlive = true;
    ASSERT_TRUE(RunUntil([this] { return log.Count("P2P安定確認、再接続処理を実行") == 1; }));
    // Longer than the host's wait, to show that its countdown was stopped and not merely delayed.
    RunFor(20);
    EXPECT_TRUE(IsPlaying()) << "the loss is over";
    EXPECT_FALSE(IsOpen(Entry::LobbyDissolvedPopupKey));
}

TEST_F(CoopShiftTest, AReportAwaitingALostHostIsGivenUpWithTheHost) {
    EnterAsGuest();
    RunFor(PastStartGrace);
    Press({960, 540});
    ASSERT_TRUE(RunUntil([this] { return !Received<MultiReportRequestPacket>().empty(); }));
    Release();
    const auto clicks = ClickEventManager::Instance();
    // The tap lock stays on while the request is unanswered. With the host gone no answer will
    // come, so the loss itself has to cancel the request and lift the lock.
    EXPECT_TRUE(clicks->IsTapLock());

    isAlive = false;
    partner.Peers().CloseConnections("GAME_P2P");
    RunFor(2);
    EXPECT_EQ(log.Count("報告リクエストがキャンセルされた"), 1);
    EXPECT_FALSE(clicks->IsTapLock());
}

TEST_F(CoopShiftTest, ThePartnersPauseHoldsTheShiftButNotTheLink) {
    EnterAsHost();
    RunFor(PastStartGrace);
    MultiPausePacket open;
    open.IsOpen = true;
    PartnerSends(open);
    RunFor(1);
    ASSERT_TRUE(InGameUIManager::Instance()->IsPauseMenuOpen());

    const size_t snapshots = Received<MultiHostSnapshotPacket>().size();
    const size_t cursors = Received<MultiCursorPositionPacket>().size();
    // The pause lasts longer than the host would wait for a lost guest, so it must not be counted
    // as an absence.
    RunFor(20);
    EXPECT_EQ(Received<MultiHostSnapshotPacket>().size(), snapshots) << "the shift stands still";
    EXPECT_GT(Received<MultiCursorPositionPacket>().size(), cursors) << "the partner still hears from us";
    EXPECT_TRUE(Received<MultiPausePacket>().empty()) << "nothing is echoed";
    EXPECT_FALSE(IsOpen(Entry::LobbyDissolvedPopupKey));

    // IsOpen is left at its default here, which makes this packet the partner's resume.
    PartnerSends(MultiPausePacket());
    RunFor(4);
    EXPECT_FALSE(InGameUIManager::Instance()->IsPauseMenuOpen());
    EXPECT_GT(Received<MultiHostSnapshotPacket>().size(), snapshots);
}

TEST_F(CoopShiftTest, ThePartnersResumeClosesWhateverThePauseMenuOpenedAndGivesBackTheCameras) {
    EnterAsHost();
    RunFor(PastStartGrace);
    const auto ui = InGameUIManager::Instance();
    const auto view = FindComponent<CameraViewController>();
    for (const char* button : {"Instructions", "CoopInstructions", "Options", "Retire"}) {
        SCOPED_TRACE(button);
        ui->OpenPauseMenu(false);
        PressButton(button);
        // Two popups are on the stack: the pause menu and the one its button opened. The partner's
        // resume has to close both.
        ASSERT_TRUE(RunUntil([] { return PopupManager::Instance()->Stack().size() == 2; }));

        PartnerSends(MultiPausePacket());
        EXPECT_TRUE(RunUntil([] { return !PopupManager::Instance()->IsAnyShowing(); }));
        EXPECT_TRUE(CanPress("NextCameraButton"));
        // An empty popup stack is not enough. The camera must also move again, or the player would
        // be stuck on one view after the resume.
        const int camera = view->LocationIndex();
        PressKey(Key::Right);
        RunFor(1);
        EXPECT_NE(view->LocationIndex(), camera);
    }
}

}  // namespace
}  // namespace orvale
