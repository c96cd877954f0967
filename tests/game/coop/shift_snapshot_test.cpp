/*
 * Covers what the host's regular snapshots do on the guest's side, and how holds, retirement and a
 * closed room reach the partner. A snapshot counts only when its sequence number is new; it then
 * brings the power count, corrects the clock if that is far out and can make up for a lost draw.
 * Power that belongs to the guest's own report is held back until the outcome has been shown.
 * Tests send snapshots with rising numbers and let frames pass before they look.
 */
#include "framework/core/input/click_event_manager.h"
#include "framework/core/state/game_manager.h"
#include "game/anomaly/context/in_game_context.h"
#include "game/anomaly/context/shift_time.h"
#include "game/anomaly/registry/anomaly_manager.h"
#include "game/anomaly/scheduler/anomaly_selector.h"
#include "game/coop/ingame/multi_in_game_scene_entry.h"
#include "game/coop/packets/anomaly_packets.h"
#include "game/coop/packets/player_packets.h"
#include "game/ingame/hud/in_game_ui_manager.h"
#include "tests/game/coop/coop_shift_test.h"

namespace orvale {
namespace {

// The heartbeat flag, the list of active anomalies and the time limit keep their defaults, so a
// test sets them itself where it needs them.
MultiHostSnapshotPacket Snapshot(int seq, int elapsedRealMilliseconds, int powerUsed) {
    MultiHostSnapshotPacket packet;
    packet.Seq = seq;
    packet.ElapsedRealMilliseconds = elapsedRealMilliseconds;
    packet.CanUsePowerCount = powerUsed;
    return packet;
}

TEST_F(CoopShiftTest, AGuestTakesPowerFromEachNewSnapshotAndTheClockOnlyWhenFarOut) {
    EnterAsGuest();
    RunFor(2);
    const auto hud = InGameUIManager::Instance();
    struct Case {
        int seq, ahead, powerUsed;
        bool isClockSet;
        int expectedPower;
    };
    // 400 ms ahead leaves the clock alone and 600 ms ahead sets it. The third snapshot repeats
    // number 2 and is dropped whole, so neither its 5,000 ms nor its power of 4 is taken over.
    for (const Case& sent : {Case{1, 400, 1, false, 1}, {2, 600, 2, true, 2}, {2, 5'000, 4, false, 2}}) {
        const int before = ShiftTime::RealNow();
        PartnerSends(Snapshot(sent.seq, before + sent.ahead, sent.powerUsed));
        Step(3);
        const int moved = ShiftTime::RealNow() - before;
        // The clock also runs on by itself for three frames, which is far less than any of the
        // jumps. The 50 ms allow for a small shortfall.
        EXPECT_EQ(moved > sent.ahead - 50, sent.isClockSet) << sent.seq << " moved " << moved;
        EXPECT_EQ(hud->CanUsePowerCount(), sent.expectedPower) << sent.seq;
    }

    MultiHostSnapshotPacket limit = Snapshot(3, 0, 2);
    limit.IsAnomalyTimeLimit = 1;
    PartnerSends(limit);
    RunFor(0.5f);
    EXPECT_TRUE(InGameContext::Instance().IsAnomalyTimeLimit);
}

TEST_F(CoopShiftTest, AGuestMakesADrawWhosePacketWasLostOnceTwoHeartbeatsInARowListIt) {
    EnterAsGuest();
    RunFor(2);
    const auto selector = AnomalySelector::Instance();
    // The lambda keeps its own counter, so the three calls send numbers 1, 2 and 3 and none is
    // dropped as a repeat.
    auto heartbeat = [&, seq = 0](bool isPeriodic) mutable {
        MultiHostSnapshotPacket packet = Snapshot(++seq, ShiftTime::RealNow(), 0);
        packet.IsHeartbeat = isPeriodic;
        packet.ActiveAnomalyIds = {100503};
        PartnerSends(packet);
        RunFor(0.5f);
    };
    heartbeat(true);
    EXPECT_FALSE(selector->IsSelectedAnomaly(100503)) << "its own packet may still be on the way";
    heartbeat(false);
    EXPECT_FALSE(selector->IsSelectedAnomaly(100503)) << "only heartbeats count";
    // This is the second heartbeat. The plain snapshot between the two neither counts nor breaks
    // the row.
    heartbeat(true);
    EXPECT_TRUE(selector->IsSelectedAnomaly(100503));
}

TEST_F(CoopShiftTest, AGuestsOwnReportKeepsItsPowerUntilTheOutcomeHasBeenShown) {
    EnterAsGuest();
    RunFor(1);
    Press({700, 400});
    ASSERT_TRUE(RunUntil([this] { return !Received<MultiReportRequestPacket>().empty(); }));
    Release();
    MultiReportResultPacket falseReport;
    // The reporter is the local player and the success flag keeps its default, so this is the
    // verdict on the guest's own false report.
    falseReport.ReporterIdString = localId.text;
    falseReport.LocationIndex = 1;
    PartnerSends(falseReport);
    RunFor(0.5f);
    PartnerSends(Snapshot(1, ShiftTime::RealNow(), 1));
    RunFor(0.5f);
    const auto hud = InGameUIManager::Instance();
    EXPECT_EQ(hud->CanUsePowerCount(), 0) << "while the outcome is on screen";
    // The tap lock ends with the display of the outcome. Only then is the held-back count of 1
    // taken over.
    ASSERT_TRUE(RunUntil([] { return !ClickEventManager::Instance()->IsTapLock(); }));
    EXPECT_EQ(hud->CanUsePowerCount(), 1);
}

TEST_F(CoopShiftTest, AHostThatRetiresTakesItsGuestAlongAndSaysSoInTheLobby) {
    EnterAsHost();
    RunFor(1);
    // The flags are set by hand, with no frame in between, so the shift sees them all together as
    // a retirement and not as a normal end of play.
    InGameContext::Instance().IsRetire = true;
    AnomalyManager::Instance()->SetReceptionClosed(true);
    GameManager::Instance().IsPlayEnd = true;
    GameManager::Instance().IsPlay = false;
    ASSERT_TRUE(RunUntil([] { return IsIn("MultiHomeScene"); }));
    RunFor(0.5f);
    EXPECT_EQ(Received<MultiHostRetirePacket>().size(), 1u);
    // A retirement has no verdict, so the packet that carries one must not go out beside the
    // retirement.
    EXPECT_TRUE(Received<MultiGameEndPacket>().empty());
    EXPECT_EQ(LobbyAttribute("END_REASON"), "RETIRE");
    EXPECT_EQ(LobbyAttribute("GAME_STARTED"), "0");
}

TEST_F(CoopShiftTest, APartnerSeesAHoldAtMostTenTimesASecondAndItsEndOnce) {
    EnterAsGuest();
    RunFor(1);
    Press({700, 400});
    RunFor(0.5f);
    Release();
    RunFor(0.5f);
    std::vector<uint8_t> states;
    for (const auto* state : Received<MultiReportStatePacket>()) states.push_back(state->State);
    const auto gauging = std::ranges::count(states, MultiReportStatePacket::StateGauging);
    // Half a second at ten a second gives about five packets. The bounds leave room for the first
    // one and for the timing of frames.
    EXPECT_GE(gauging, 3);
    EXPECT_LE(gauging, 6);
    // Reading the last element of an empty vector is undefined, so the test has to stop here if
    // nothing arrived.
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(states.back(), MultiReportStatePacket::StateNone);
    EXPECT_EQ(std::ranges::count(states, MultiReportStatePacket::StateNone), 1);
}

TEST_F(CoopShiftTest, AGuestWhoseHostClosesTheRoomIsToldSoAndLeaves) {
    EnterAsGuest();
    RunFor(6);
    // The partner is the host here and so can destroy the lobby for both.
    partner.Lobbies().Destroy(partner.Lobbies().Joined()->lobbyId, {});
    ASSERT_TRUE(RunUntil([] { return IsOpen(MultiInGameSceneEntry::LobbyDissolvedPopupKey); }));
    EXPECT_FALSE(IsPlaying());
    // The popup must not close by itself, and the guest leaves for the mode select only after it
    // is dismissed.
    RunFor(3);
    ASSERT_TRUE(IsOpen(MultiInGameSceneEntry::LobbyDissolvedPopupKey));
    PopupManager::Instance()->HidePopup(std::string_view(MultiInGameSceneEntry::LobbyDissolvedPopupKey));
    ASSERT_TRUE(RunUntil([] { return IsIn("ModeSelectScene"); }));
}

}  // namespace
}  // namespace orvale
