/*
 * Checks the registry's bookkeeping: which anomaly a point hits, how anomalies and pairs are
 * counted, what a report changes and what is saved or restored. Controllers still make the
 * anomalies occur, through Meet() and Select(), but the checks go to the registry directly. Calls
 * made straight to it take world coordinates, where room 1 is centred on x = 100, while Report()
 * adds that offset itself.
 */
#include "framework/core/input/click_event_manager.h"
#include "framework/media/camera/camera_manager.h"
#include "game/common/developer/debug_options_static.h"
#include "game/common/developer/runtime_environment_resolver.h"
#include "game/common/stages/stage_keys.h"
#include "tests/game/anomaly/shift_test.h"

namespace orvale {
namespace {

using testing::ElementsAre;
using AnomalyRegistryTest = ShiftTest;

TEST_F(AnomalyRegistryTest, OfEqualPrioritiesTheOneInFrontWins) {
    Begin();
    Meet(103);
    Meet(104);
    // 101.5 lies midway between 103 at x = 100 and 104 at x = 103, and the reach of 2 covers both,
    // so only their order in depth can decide.
    registry->UpdateReportingCandidates({101.5f, 2}, 2, 1, ReportMask);
    EXPECT_TRUE(registry->IsTopReportingCandidate(104) && registry->IsReportingCandidate(103));
    EXPECT_FALSE(registry->TryHitAnomaly({101.5f, 2}, 2, 2, ReportMask)) << "on another camera";
}

TEST_F(AnomalyRegistryTest, APairCountsAsOneAndIsNewOnlyOnceBothAreReported) {
    Begin();
    Meet(201);
    // The pair puts two records in the list, which the count takes as one until both are reported.
    EXPECT_EQ(registry->AnomalyDataList().size(), 2u);
    EXPECT_EQ(registry->AnomalyCount(), 1);
    Report({-6, 2});
    EXPECT_EQ(registry->AnomalyCount(), 1);
    EXPECT_EQ(registry->GetNewReportedAnomalyCount(), 0);
    Report({-3, 2});
    EXPECT_EQ(registry->GetNewReportedAnomalyCount(), 1);
}

TEST_F(AnomalyRegistryTest, AMomentaryThresholdHoldsOncePerArrival) {
    Begin();
    // Asking changes the answer: a hit uses up the arrival. Adding or dropping a call here alters
    // what the later ones return.
    const auto arrives = [&] { return registry->IsAnomalyCountThreshold(2, true, true); };
    Meet(101);
    EXPECT_FALSE(arrives());
    Meet(102);
    EXPECT_TRUE(arrives());
    EXPECT_FALSE(arrives());
    // The count goes from 2 to 3, which is no arrival at 2, though the plain threshold below still
    // holds because it asks for at least 2.
    Meet(104);
    EXPECT_FALSE(arrives());
    EXPECT_TRUE(registry->IsAnomalyCountThreshold(2, false, false));
    // Three anomalies stand, but the argument limits the list to one.
    EXPECT_THAT(registry->GetUnresolvedAnomalys(1), ElementsAre(UnresolvedAnomaly{"<101>", "CAM1 Hall"}));
    Report({3, 2});
    // Coming down from 3 to 2 is an arrival as well.
    EXPECT_TRUE(arrives());
}

TEST_F(AnomalyRegistryTest, OneReportAtATimeAndNoneAfterReceptionCloses) {
    Begin();
    Meet(101);
    EXPECT_TRUE(registry->ReportStart({94, 2}, 0.5f, 1, ReportMask));
    EXPECT_FALSE(registry->ReportStart({94, 2}, 0.5f, 1, ReportMask));
    // Closed while the first report is still under way. Its end, the pseudo report and the arrival
    // of 102 must then all go without effect, which leaves 101 as the one anomaly and nothing to
    // save.
    registry->SetReceptionClosed(true);
    registry->ReportEnd(true);
    registry->PseudoReport(101);
    Meet(102);
    EXPECT_TRUE(registry->IsReport());
    EXPECT_EQ(registry->AnomalyCount(), 1);
    EXPECT_FALSE(registry->SaveReportedAnomalyId());
}

TEST_F(AnomalyRegistryTest, SavesThisPlayersNewReportsAfterTheEarlierOnes) {
    StageKeys::StoreIds(StageKeys::ReportedAnomalyIdKey, 1000010, {303, 101});
    Begin();
    // None of the three belongs to room 4, so each occurs in the frame of its Select().
    Look(4);
    for (const int id : {104, 101, 102}) {
        Select(id);
        registry->PseudoReport(id, 1500);
    }
    // Of the three reports, 102 is the partner's and 101 was known before, so 104 alone is new and
    // joins the end of {303, 101}.
    registry->MarkForeignReportedAnomaly(102);
    registry->MarkMyReportedAnomaly(104);
    EXPECT_EQ(registry->GetMyReportedAnomalyDataList().at(0).MillisecondToReport(), 1500);
    EXPECT_EQ(registry->GetNewReportedAnomalyCount(), 1);
    registry->SaveReportedAnomalyId();
    EXPECT_THAT(StageKeys::LoadIds(StageKeys::ReportedAnomalyIdKey, 1000010), ElementsAre(303, 101, 104));
}

TEST_F(AnomalyRegistryTest, RestoresWhatOccurredOnlyOnThePartnersSide) {
    Begin();
    // The second round must change nothing: restoring is repeatable and makes no duplicates.
    for (int again = 0; again < 2; ++again) {
        registry->RestoreActiveAnomaly(101);
        registry->RestoreReportedAnomaly(204, 1000, 4000);
    }
    registry->RestoreActiveAnomaly(999);
    EXPECT_EQ(registry->AnomalyCount(), 1);
    ASSERT_EQ(registry->ReportedAnomalyDataList().size(), 1u);
    // The time to report is the difference of the two times given: 4000 - 1000 = 3000.
    EXPECT_EQ(registry->ReportedAnomalyDataList()[0].MillisecondToReport(), 3000);
    // 999 is unknown and drops out; 301 is listed although it has not occurred here.
    EXPECT_EQ(registry->GetUnresolvedAnomalysByIds({101, 999, 301}, 0).size(), 2u);
}

TEST_F(AnomalyRegistryTest, ReportsByItselfOnlyForADeveloper) {
    Begin();
    const auto tools = Spawn(R"({"name": "Tools", "tag": "DummyCamera", "position": [0, 0, -10],
        "components": {"Camera": {}, "CameraManager": {}, "RuntimeEnvironmentResolver": {}}})");
    CameraManager::Instance()->AddCamera(tools->GetComponent<Camera>());
    DebugOptionsStatic::Instance().IsAutoAnomalyReport = true;
    Meet(101);
    registry->DebugUpdate();
    // The option alone is not enough; the environment must be a developer's too.
    EXPECT_FALSE(registry->IsReported(101));

    RuntimeEnvironmentResolver::Instance()->SetDev(true);
    registry->DebugUpdate();
    EXPECT_TRUE(registry->IsReported(101));
    EXPECT_NEAR(monitor->gaugePoint.x, 360, 1);
    // The automatic report runs on after DebugUpdate() returns, so the click lock is awaited
    // rather than checked at once.
    EXPECT_TRUE(RunUntil([] { return !ClickEventManager::Instance()->IsClickLock(); }));
}

}  // namespace
}  // namespace orvale
