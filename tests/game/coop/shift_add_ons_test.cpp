/*
 * Plays one side of a co-op shift in the real game while the fixture acts as the partner, and
 * checks what only two-player anomalies bring: joint reports, multi-locks and the host's camera
 * mode. Anomalies are picked by the settings their controllers carry, not by fixed ids, so the
 * tests follow the stage's data. The shift tests enter first, send packets or drive the managers,
 * and let frames run before they look at the replies, the tap lock or the gauge. The camera mode
 * test needs a lobby but no shift.
 */
#include "framework/core/input/click_event_manager.h"
#include "game/anomaly/controllers/base_anomaly_controller.h"
#include "game/anomaly/registry/anomaly_manager.h"
#include "game/anomaly/scheduler/anomaly_selector.h"
#include "game/coop/add_ons/multi_display_mode_assigner.h"
#include "game/coop/add_ons/multi_lock_settings.h"
#include "game/coop/hud/cooperative_report_gauge_controller.h"
#include "game/coop/packets/anomaly_packets.h"
#include "game/coop/packets/coop_report_packets.h"
#include "game/coop/sync/cooperative_report_settings.h"
#include "game/ingame/hud/in_game_ui_manager.h"
#include "tests/game/coop/coop_shift_test.h"

namespace orvale {
namespace {

// The settings lookup tests false for a controller without that add-on, which is what filters
// here. The result may be empty, so callers assert its size before they index it.
template <class Settings>
std::vector<Ref<BaseAnomalyController>> ControllersWith() {
    std::vector<Ref<BaseAnomalyController>> found;
    for (const auto& controller : FindComponents<BaseAnomalyController>()) {
        if (controller->GetMultiAdditionalSettings<Settings>()) found.push_back(controller);
    }
    return found;
}

// Only the start of a hold is built. A test that sends one and no release leaves the hold going.
MultiCoopChargeEdgePacket Holds(int reportAnomalyId, int camera) {
    MultiCoopChargeEdgePacket packet;
    packet.ReportAnomalyId = reportAnomalyId;
    packet.IsCharging = true;
    packet.LocationIndex = camera;
    return packet;
}

TEST_F(CoopShiftTest, AJointReportUnderWayTakesNoChargeForAnotherAnomaly) {
    EnterAsHost();
    const auto joint = ControllersWith<CooperativeReportSettings>();
    ASSERT_GE(joint.size(), 2u);
    const int first = joint[0]->ReportAnomalyId(), second = joint[1]->ReportAnomalyId();

    PartnerSends(Holds(first, joint[0]->LocationData().index));
    RunFor(0.5f);
    // No release was sent for the first anomaly, so its charge is still under way when this one
    // arrives.
    PartnerSends(Holds(second, joint[1]->LocationData().index));
    RunFor(1);

    const auto states = Received<MultiCoopChargeStatePacket>();
    // The loop below would pass on an empty list, so at least one state must have been sent.
    ASSERT_FALSE(states.empty());
    for (const auto* state : states) EXPECT_EQ(state->ReportAnomalyId, first);
}

TEST_F(CoopShiftTest, AMultiLockEndsWhenTheReportIsKnownThoughItsResultWasLost) {
    EnterAsHost();
    const auto locking = ControllersWith<MultiLockSettings>();
    ASSERT_FALSE(locking.empty());
    const Ref<BaseAnomalyController> anomaly = locking[0];
    const int camera = anomaly->LocationData().index;
    const auto hud = InGameUIManager::Instance();
    // Some other camera is watched first: from camera 1 it goes to 2, from camera 3 to 1. The lock
    // is to start when the player turns to the anomaly, not when it is drawn.
    hud->CameraChangeForce(camera == 1 ? 2 : 1);
    RunFor(0.5f);
    AnomalySelector::Instance()->ForceSelectAnomaly(anomaly->AnomalyId(), false, AnomalyTargetRole::Host);
    RunFor(1);
    hud->CameraChangeForce(camera);
    const auto clicks = ClickEventManager::Instance();
    ASSERT_TRUE(RunUntil([&] { return clicks->IsTapLock(); }));

    // The report becomes known here without a result packet from the partner. The tap lock has to
    // go all the same, or the player could not tap any more.
    AnomalyManager::Instance()->PseudoReport(anomaly->ReportAnomalyId());
    RunFor(0.5f);
    EXPECT_FALSE(clicks->IsTapLock());
}

TEST_F(CoopShiftTest, APartnersLockedAnomalyShowsHereOnceTheLockIsKnownAndTheCameraHasBeenAway) {
    EnterAsHost();
    const auto locking = ControllersWith<MultiLockSettings>();
    ASSERT_FALSE(locking.empty());
    const Ref<BaseAnomalyController> anomaly = locking[0];
    const int camera = anomaly->LocationData().index, away = camera == 1 ? 2 : 1;
    const auto hud = InGameUIManager::Instance();
    const auto watch = [&](int location) {
        hud->CameraChangeForce(location);
        RunFor(0.5f);
    };
    watch(away);
    // Drawn for the guest's role on the host's side, the anomaly counts as active here but is not
    // displayed.
    AnomalySelector::Instance()->ForceSelectAnomaly(anomaly->AnomalyId(), false, AnomalyTargetRole::Guest);
    RunFor(0.5f);
    ASSERT_TRUE(anomaly->IsAnomaly());
    watch(camera);
    EXPECT_FALSE(anomaly->IsDisplay()) << "the guest's alone";

    // The lock arrives while its camera is on screen, so showing the anomaly now would make it pop
    // up in plain view. It takes one look away and back.
    MultiMultiLockAppliedPacket lock;
    lock.ReportAnomalyId = anomaly->ReportAnomalyId();
    PartnerSends(lock);
    RunFor(0.5f);
    EXPECT_FALSE(anomaly->IsDisplay()) << "not before the camera has been away";
    watch(away);
    watch(camera);
    EXPECT_TRUE(anomaly->IsDisplay());
}

TEST_F(CoopShiftTest, AGuestShowsTheHostsHoldOnAnAnomalyThatItKnowsForNoJointOne) {
    EnterAsGuest();
    Ref<BaseAnomalyController> ordinary;
    for (const auto& controller : FindComponents<BaseAnomalyController>()) {
        // The loop does not stop at a match, so the last fitting controller is used. Ids of 0 and
        // below are passed over.
        if (!controller->GetMultiAdditionalSettings<CooperativeReportSettings>() && controller->ReportAnomalyId() > 0)
            ordinary = controller;
    }
    ASSERT_TRUE(ordinary);
    InGameUIManager::Instance()->CameraChangeForce(ordinary->LocationData().index);
    MultiCoopChargeStatePacket state;
    state.ReportAnomalyId = ordinary->ReportAnomalyId();
    state.IsCharging = true;
    state.HostGauge = 0.25f;
    state.LocationIndex = ordinary->LocationData().index;
    PartnerSends(state);
    RunFor(1);

    const auto gauge = FindComponent<CooperativeReportGaugeController>();
    EXPECT_TRUE(gauge->IsActive());
    // The packet's 0.25 is read against a full gauge of 0.5: 0.25 / 0.5 = 0.5, which ToVisibleFill
    // then turns into the fill on screen.
    EXPECT_NEAR(gauge->HostFill(), gauge->ToVisibleFill(0.5f), 0.01f) << "against a gauge of a half";
    state.IsCharging = false;
    state.HostGauge = 0;
    PartnerSends(state);
    RunFor(0.5f);
    EXPECT_FALSE(gauge->IsActive());
}

TEST_F(CoopShiftTest, TheHostsCameraModeIsReadInTheNumbersOfTheStageSelection) {
    const Ref<EOSLobbyManager> lobby = EOSLobbyManager::Instance();
    Await(lobby->CreateLobby({}));
    using enum AnomalyDisplayType;
    // Just "2" stands for thermography. "1", "0" and the unknown "7" all come out as infrared, so
    // an unexpected number still gives a usable mode.
    for (const auto& [mode, hosts] :
         {std::pair{"2", Thermography}, {"1", Infrared}, {"0", Infrared}, {"7", Infrared}}) {
        Await(lobby->ModifyLobby({.attributes = {{MultiDisplayModeAssigner::HostCameraModeKey, mode}}}));
        EXPECT_EQ(MultiDisplayModeAssigner::GetLocalPlayerDisplayType(), hosts) << mode;
        // The two players must never get the same mode, whichever one the host has.
        EXPECT_NE(MultiDisplayModeAssigner::GetOppositeType(hosts), hosts) << mode;
    }
}

}  // namespace
}  // namespace orvale
