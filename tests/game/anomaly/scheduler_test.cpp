/*
 * Checks when the scheduler brings anomalies on and which ones it may choose. The clock is set
 * forward with SkipTo() instead of running whole shifts, and the ids selected so far are read in
 * order. Dividing an id by 100 gives its group, so a random draw can be checked against the cycle
 * without knowing the exact id. Anything handed over at setup, such as watched events and earlier
 * reports, must be set before Begin().
 */
#include "engine/assets/catalogue.h"
#include "framework/core/text/base64_helper.h"
#include "game/anomaly/scheduler/anomaly_draw.h"
#include "game/common/developer/debug_options_static.h"
#include "game/common/developer/runtime_environment_resolver.h"
#include "tests/game/anomaly/shift_test.h"
#include "tests/support/log_capture.h"

namespace orvale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AnomalySchedulerTest : public ShiftTest {
protected:
    // Turns on the selector's update, which the other anomaly tests leave off so that only their
    // own choices occur.
    AnomalySchedulerTest() { isScheduling = true; }

    // The time is absolute, counted from the start of the shift. One frame follows, so a case that
    // expects several draws has to jump several times.
    void SkipTo(int realSeconds) {
        TimeManager::Instance().SetElapsedRealMilliseconds(ShiftClock, realSeconds * 1000);
        Step();
    }

    const std::vector<int64_t>& Selected() const { return selector->SelectedAnomalyIds(); }
};

TEST_F(AnomalySchedulerTest, DrawsAfterEachPauseFollowingTheCycle) {
    Begin();
    SkipTo(39);
    EXPECT_THAT(Selected(), IsEmpty());
    // The pause is bracketed: nothing at 39 seconds, the first draw at 41, no second at 80 but one
    // at 82. The groups follow the cycle, 1 and then 2.
    SkipTo(41);
    SkipTo(80);
    ASSERT_EQ(Selected().size(), 1u);
    EXPECT_EQ(Selected()[0] / 100, 1);
    SkipTo(82);
    EXPECT_EQ(Selected().at(1) / 100, 2);
}

TEST_F(AnomalySchedulerTest, DrawsEachAnomalyOnceAndNeverAnExcludedOrReservedOne) {
    // Replaces the table of pauses with an empty one, before Begin() loads it, so that the draws
    // come in quicker succession.
    WriteContent("Assets/Master/anomaly_time.json", R"({"Datas": []})");
    Catalogue::Instance().Mount(contentFolder.Path());
    Begin();
    selector->RegisterExclusionAnomalyIds(104);
    selector->RegisterPairAnomalyId(101, 102);
    Select(101);
    // Makes 27 jumps, up to 297 seconds, for 11 possible ids, so a repeated draw would have ample
    // room to show. 104 is excluded and 102 is reserved for 101.
    for (int seconds = 11; seconds < 300; seconds += 11) SkipTo(seconds);
    EXPECT_THAT(Selected(), testing::UnorderedElementsAre(101, 103, 105, 201, 202, 203, 204, 205, 301, 302, 303));
    // 202 did not come from a draw of its own but was inserted.
    EXPECT_TRUE(selector->IsInsertedAnomaly(202));
}

TEST_F(AnomalySchedulerTest, DrawsNoSecondFilmForARoom) {
    Begin();
    for (const int id : {101, 102, 103, 104, 105, 201, 203, 204, 205, 301}) selector->RegisterExclusionAnomalyIds(id);
    selector->RegisterMovieAnomalyId(303);
    Select(302);
    const LogCapture log;
    SkipTo(41);
    // The draw was due, but 303 is a film for the same room as 302, so nothing comes until 302 is
    // reported.
    EXPECT_THAT(Selected(), ElementsAre(302));
    EXPECT_GT(log.Count("動画異常の重複除外: AnomalyId=302,"), 0) << "the film that plays is named too";
    registry->PseudoReport(302);
    SkipTo(82);
    EXPECT_THAT(Selected(), ElementsAre(302, 303));
}

TEST_F(AnomalySchedulerTest, TheDrawLeansTowardsNewAnomalies) {
    Begin();
    const InGameMasterManager& masters = InGameMasterManager::Instance();
    // A rate of 1.1 is above any chance and 0 below it, so both settings are certain. The pick
    // within the rest stays random, hence the twenty rounds.
    const auto draw = [&](std::set<int> known, float skipRate, float newRate) {
        const auto allRows = [&](int64_t) { return masters.StageAnomalyListMaster->CurrentDatas(); };
        return AnomalyDraw{allRows, *masters.AnomalyCycleMaster, known, skipRate, newRate}.GetSelectedAnomalyId(3);
    };
    for (int round = 0; round < 20; ++round) {
        // With 301 and 302 known, a certain new rate must give 303 and a rate of 0 must avoid it.
        EXPECT_EQ(draw({301, 302}, 0, 1.1f), 303);
        EXPECT_NE(draw({301, 302}, 0, 0), 303);
        EXPECT_EQ(draw({301, 302, 303}, 0, 1.1f) / 100, 3);
        // Once the whole third group is known it can be skipped, and the cycle wraps round to the
        // first.
        EXPECT_EQ(draw({301, 302, 303}, 1.1f, 1.1f) / 100, 1);
    }
}

TEST_F(AnomalySchedulerTest, OnlyWhatBothPlayersReportedIsKnown) {
    reportedBefore = Base64Helper::EncodeBase64ByList(std::vector{101, 102});
    Begin();
    // Mine are {101, 102}, the partner's {102, 103}; the overlap is 102.
    selector->IntersectReportedIds({102, 103});
    EXPECT_THAT(selector->ReportedIds(), ElementsAre(102));
}

TEST_F(AnomalySchedulerTest, AnEventNeverWatchedComesAtItsFixedTimeAndPutsOffTheDraw) {
    Begin(1);
    SkipTo(19);
    EXPECT_THAT(Selected(), IsEmpty());
    SkipTo(21);
    // Passes the 40 seconds at which a draw would come without the event.
    SkipTo(59);
    EXPECT_THAT(Selected(), ElementsAre(410001));
}

TEST_F(AnomalySchedulerTest, AWatchedEventComesWithinItsWindow) {
    watchedEvents = {410001};
    Begin(1);
    // Other draws may come in the meantime, so only the event's id is looked for. Its window opens
    // after 99 seconds and has closed by 201.
    SkipTo(99);
    EXPECT_FALSE(selector->IsSelectedAnomaly(410001));
    SkipTo(201);
    EXPECT_TRUE(selector->IsSelectedAnomaly(410001));
}

TEST_F(AnomalySchedulerTest, ATimedInsertionComesOnceWithItsRoleAndNothingComesAfterTheEnd) {
    Begin(10);
    selector->InsertAnomaly(304, ShiftTime::ToGame(5000), AnomalyTargetRole::Guest);
    // A second insertion of the same id is ignored: it neither brings 304 forward nor takes away
    // its role.
    selector->InsertAnomaly(304, 0);
    EXPECT_THAT(Selected(), IsEmpty());
    SkipTo(6);
    EXPECT_EQ(Controller(304)->AssignedRole, AnomalyTargetRole::Guest);
    EXPECT_TRUE(Shows(304)) << "roles count only in a lobby";

    selector->InsertAnomaly(304, 0);
    selector->OccurrenceEnd();
    // Far beyond many pauses, so any selection after the end would show.
    SkipTo(500);
    EXPECT_THAT(Selected(), ElementsAre(304));
}

TEST_F(AnomalySchedulerTest, ADevelopersListIsForcedInOrderThenTheDrawResumes) {
    Spawn(R"({"name": "Resolver", "components": {"RuntimeEnvironmentResolver": {}}})");
    DebugOptionsStatic& options = DebugOptionsStatic::Instance();
    options.IsForceSelectAnomalyMode = true;
    options.AnomalyIds = {105, 204};
    Begin();
    RunFor(2);
    // The forced list waits while the environment is not a developer's.
    EXPECT_THAT(Selected(), IsEmpty());

    RuntimeEnvironmentResolver::Instance()->SetDev(true);
    RunFor(2);
    EXPECT_THAT(Selected(), ElementsAre(105, 204));
    EXPECT_FALSE(options.IsForceSelectAnomalyMode);
    SkipTo(50);
    // 105 and 204 count as turns of the cycle, so the next draw is from the third group. The
    // scheduler has cleared the option itself.
    EXPECT_EQ(Selected().at(2) / 100, 3);
}

TEST_F(AnomalySchedulerTest, ADeveloperCanHaveEveryAnomalyOfTheLevelInTurnAndNothingElse) {
    Spawn(R"({"name": "Resolver", "components": {"RuntimeEnvironmentResolver": {}}})");
    RuntimeEnvironmentResolver::Instance()->SetDev(true);
    DebugOptionsStatic& options = DebugOptionsStatic::Instance();
    options.IsAllAnomalyInclude = true;
    options.AllAnomalyIncludeMilliseconds = 500;
    Begin();
    RunFor(1.2f);
    // At one every 500 ms, 1.2 seconds are enough for two.
    EXPECT_THAT(Selected(), ElementsAre(101, 102));

    RunFor(6);
    // All 13 have come within the 7.2 seconds so far; the jump shows that no ordinary draw
    // follows.
    SkipTo(300);
    EXPECT_THAT(Selected(), ElementsAre(101, 102, 103, 104, 105, 201, 202, 203, 204, 205, 301, 302, 303));
}

TEST_F(AnomalySchedulerTest, TheShiftsTablesAreNarrowedToItsLevel) {
    Begin();
    InGameMasterManager& masters = InGameMasterManager::Instance();
    EXPECT_FALSE(masters.CameraLocationMaster->GetLocation(4)->isEnable);
    EXPECT_EQ(masters.GetLocationIndex("CAM2 Kitchen"), 2);
    EXPECT_EQ(masters.GetLocationName(5, true), "");
    // The event belongs to level 1, and this shift runs at level 0.
    EXPECT_THAT(masters.EventListMaster->CurrentDatas(), IsEmpty());
    EXPECT_EQ(masters.StageAmbienceSoundListMaster->CurrentDatas().at(0).LocationId, -1);
    SkipTo(301);
    EXPECT_EQ(masters.AnomalyTimeMaster->CurrentData()->SwitchingId, 1);

    masters.Setup({.groupId = 7});
    // There are no tables for group 7. The loading flag must be cleared even when the load throws,
    // or later waits on it would not end.
    EXPECT_THROW(Await(masters.LoadMasters()), DataError);
    EXPECT_FALSE(masters.IsLoading());
}

}  // namespace
}  // namespace orvale
