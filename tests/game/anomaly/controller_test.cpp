/*
 * Drives single anomalies through their whole life on the fixture site and checks what the player
 * would see, hear or be kept from doing. Cases that need a shift call Begin(), bring an anomaly on
 * with Select() or Meet(), turn the camera with Look() and let frames pass before reading results.
 * Effects on the scene are read from the FakeMonitor, counts and records from the registry.
 * Controllers act in the per-frame update, so a direct change to the monitor needs a Step(), a
 * RunFor() or an explicit refresh before it can be checked.
 */
#include "engine/animation/animator.h"
#include "engine/assets/catalogue.h"
#include "engine/data/fields.h"
#include "framework/core/input/click_event_manager.h"
#include "framework/core/state/game_manager.h"
#include "framework/media/audio/audio_manager.h"
#include "framework/presentation/post_effects/drawn_effects.h"
#include "game/anomaly/controllers/anomaly_thermo_brightness.h"
#include "game/effects/video/video_quad_render_manager.h"
#include "tests/game/anomaly/shift_test.h"

namespace orvale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AnomalyControllerTest : public ShiftTest {
protected:
    // Blocks until the audio data is loaded. Tests compare its playing state and volume, so it
    // must be the same data the anomaly plays.
    Ref<AudioData> Sound(std::string key) {
        return Await(AudioManager::Instance()->GetAudioData(AudioKind::Se, AudioLoadType::Key, std::move(key)));
    }
};

TEST_F(AnomalyControllerTest, WaitsUntilThePlayerLooksAwayAndIsRevertedByItsReport) {
    Begin();
    Select(101);
    // The camera is still on room 1, where 101 belongs, so these two seconds must bring nothing.
    RunFor(2);
    EXPECT_FALSE(Shows(101));
    EXPECT_FALSE(Report({-6, 2}));

    Look(2);
    EXPECT_TRUE(Shows(101));
    // Having occurred is not yet having been seen: the view starts when the camera comes back to
    // the room.
    EXPECT_FALSE(Controller(101)->IsViewStart());
    Look(1);
    EXPECT_TRUE(Controller(101)->IsViewStart());
    RunFor(3);
    // Points are relative to the room on screen: {-6, 2} on camera 1 becomes (94, 2). Two units to
    // the side already misses.
    EXPECT_FALSE(Report({-4, 2}));
    EXPECT_TRUE(Report({-6, 2}));

    EXPECT_FALSE(Shows(101));
    EXPECT_EQ(registry->AnomalyCount(), 0);
    const AnomalyData& record = registry->ReportedAnomalyDataList().at(0);
    // Covers the three seconds since the sight, give or take 150 ms, without the two spent waiting
    // to occur.
    EXPECT_NEAR(record.MillisecondToReport(), 3000, 150);
    EXPECT_EQ(record.locationData.nameRawText, "CAM1 Hall");
}

TEST_F(AnomalyControllerTest, AnInfraredAnomalyIsAFalseReportInTheNormalView) {
    Begin();
    Meet(105);
    EXPECT_FALSE(Shows(105));
    EXPECT_FALSE(Report({6, 2}));
    EXPECT_EQ(registry->AnomalyCount(), 1);

    // The point reported below is the one refused above; just the display mode differs. The
    // refresh applies it without a frame passing.
    monitor->modes = {AnomalyDisplayType::Infrared};
    controllers->RefreshAllDisplays();
    EXPECT_TRUE(Shows(105));
    EXPECT_TRUE(Report({6, 2}));
}

TEST_F(AnomalyControllerTest, DummiesAndReplacementsCountAsTheAnomaly) {
    Begin();
    EXPECT_FALSE(Shows(102, "From"));
    Meet(102);
    EXPECT_TRUE(Report({-3, 0}));
    EXPECT_FALSE(Shows(102, "From"));

    EXPECT_TRUE(Shows(104));
    Meet(104);
    // The replacement stands in for the original while the anomaly lasts, and the report swaps
    // them back.
    EXPECT_TRUE(Shows(104, "Other") && !Shows(104));
    EXPECT_EQ(registry->AnomalyDataList().at(0).sortingOrder, 2);
    EXPECT_TRUE(Report({3, 2}));
    EXPECT_TRUE(Shows(104) && !Shows(104, "Other"));
}

TEST_F(AnomalyControllerTest, BindsOnlyTheLevelsRowsAndSkipsOneThatPointsOutsideTheSite) {
    // The rows must be written and mounted before Begin(), which loads the tables and binds the
    // controllers to them.
    WriteContent("Assets/Master/stage_anomaly_list_100001.json", R"({"Datas": [
        {"AnomalyId": 101, "LocationId": 9}, {"AnomalyId": 102, "LocationId": 0}, {"AnomalyId": 103, "LocationId": 2},
        {"AnomalyId": 106, "LocationId": 1, "DifficultyLevel": 1}, {"AnomalyId": 999, "LocationId": 1}]})");
    Catalogue::Instance().Mount(contentFolder.Path());
    Begin();
    EXPECT_EQ(log.Count("is skipped"), 2);
    // 106 has a valid location, but its row asks for level 1 and Begin() runs level 0 by default.
    EXPECT_FALSE(Controller(101) || Controller(102) || Controller(106));
    EXPECT_EQ(Controller(103)->LocationData().index, 2);
}

TEST_F(AnomalyControllerTest, RestrictsThePlayerFromTheFirstSightUntilTheReport) {
    Begin();
    Meet(203);
    EXPECT_THAT(monitor->cameraLocks, ElementsAre("Anomaly"));
    EXPECT_THAT(monitor->modeLocks, ElementsAre("Anomaly"));
    EXPECT_TRUE(monitor->isGaugeGlitching);
    RunFor(1.8f);
    // The hold lock lapses by itself between 1.8 and 2.2 seconds, before anything is reported.
    EXPECT_TRUE(ClickEventManager::Instance()->IsHoldLock());
    RunFor(0.4f);
    EXPECT_FALSE(ClickEventManager::Instance()->IsHoldLock());

    EXPECT_TRUE(Report({0, 2}));
    EXPECT_TRUE(monitor->cameraLocks.empty() && monitor->modeLocks.empty() && !monitor->isGaugeGlitching);
    // Longer than the limit of about 15 seconds that 203 sets running, so a limit the report had
    // failed to call off would show here.
    RunFor(20);
    EXPECT_FALSE(InGameContext::Instance().IsAnomalyTimeLimit);
}

TEST_F(AnomalyControllerTest, ATimeLimitRunsFromTheFirstSightAndClosesReception) {
    Begin();
    Select(203);
    // Twenty seconds unseen are already more than the limit, yet must not count towards it.
    RunFor(20);
    Look(2);
    // The limit is bracketed from the first sight: not reached at 14.5 seconds, reached at 15.5.
    RunFor(14.5f);
    EXPECT_FALSE(InGameContext::Instance().IsAnomalyTimeLimit);
    RunFor(1);
    EXPECT_TRUE(InGameContext::Instance().IsAnomalyTimeLimit);
    // The same point is accepted while the limit is still running, as the case above shows.
    EXPECT_FALSE(Report({0, 2}));
}

TEST_F(AnomalyControllerTest, AGuestLeavesTheTimeLimitToTheHost) {
    // Plays the guest's side of a lobby and keeps the ids whose first sight it was told of.
    struct GuestSync : Object, IMultiAnomalySync {
        bool IsHost() const override { return false; }
        void NotifyAnomalyViewStart(int reportAnomalyId) override { notices.insert(reportAnomalyId); }
        std::set<int> notices;
    };
    const auto sync = std::make_shared<GuestSync>();
    Begin();
    // Set after Begin(), which assigns a whole new context and would drop it.
    InGameContext::Instance().MultiSync = sync;
    Meet(203);
    // Past the 15.5 seconds at which a player without a lobby has run out of time.
    RunFor(16);
    EXPECT_THAT(sync->notices, ElementsAre(203));
    EXPECT_FALSE(InGameContext::Instance().IsAnomalyTimeLimit);
}

TEST_F(AnomalyControllerTest, AFollowUpReplacesItsParentBeforeThePlayersEyes) {
    Begin();
    Meet(204);
    RunFor(2.8f);
    // The change falls due between 2.8 and 3.2 seconds after the sight, with the camera still on
    // the room.
    EXPECT_TRUE(Shows(204) && !Shows(291));
    RunFor(0.4f);
    EXPECT_TRUE(Shows(291) && !Shows(204));
    // Parent and follow-up count as one anomaly, and reporting the follow-up settles the parent
    // too.
    EXPECT_EQ(registry->AnomalyCount(), 1);
    EXPECT_TRUE(Report({3, -1}));
    EXPECT_TRUE(registry->IsReported(204));
}

TEST_F(AnomalyControllerTest, AReportUnderWaySettlesTheFollowUpThatOvertakesIt) {
    Begin();
    Meet(204);
    // Started by hand because Report() starts and ends in one go. These are world coordinates: {3,
    // 2} in room 2 is (203, 2). The four seconds that follow let the follow-up fall due before the
    // report ends.
    ASSERT_TRUE(registry->ReportStart({203, 2}, 0.5f, 2, ReportMask));
    RunFor(4);
    registry->ReportEnd(true);
    Step();
    EXPECT_FALSE(Shows(291));
    EXPECT_EQ(registry->AnomalyCount(), 0);
}

TEST_F(AnomalyControllerTest, AFollowUpThatFallsDueAfterItsParentsReportStaysAway) {
    Begin();
    Meet(204);
    ASSERT_TRUE(Report({3, 2}));
    RunFor(4);
    EXPECT_FALSE(Shows(291));
    EXPECT_EQ(registry->AnomalyCount(), 0);
}

TEST_F(AnomalyControllerTest, AFollowUpCanAnswerThePlayersHold) {
    Begin();
    Meet(303);
    Press({360, 740});
    // The hold only concerns an anomaly once the pointer is over it, so the candidates are updated
    // by hand at (294, 2), which is {-6, 2} in room 3.
    registry->UpdateReportingCandidates({294, 2}, 0.5f, 3, ReportMask);
    RunFor(0.3f);
    EXPECT_FALSE(Shows(391));
    RunFor(0.6f);
    EXPECT_TRUE(Shows(391));
    // There was no Release(): the follow-up itself has broken off the hold.
    EXPECT_FALSE(ClickEventManager::Instance()->IsHolding());
}

TEST_F(AnomalyControllerTest, AnimationsPlayAtTheirMomentsAfterTheirDelays) {
    Begin(1);
    const auto animator = Controller(106)->GetComponent<Animator>();
    Meet(106);
    EXPECT_EQ(animator->CurrentState(), "Creep");
    // "Creep" starts with the sight; "Lean" follows between 0.9 and 1.1 seconds later.
    RunFor(0.9f);
    EXPECT_EQ(animator->CurrentState(), "Creep");
    RunFor(0.2f);
    EXPECT_EQ(animator->CurrentState(), "Lean");

    Press({360, 740});
    // (106, -2) is the point {6, -2} of room 1 that is reported below. "Lunge" answers the hold
    // between 0.3 and 0.6 seconds after it begins.
    registry->UpdateReportingCandidates({106, -2}, 0.5f, 1, ReportMask);
    RunFor(0.3f);
    EXPECT_EQ(animator->CurrentState(), "Lean");
    RunFor(0.3f);
    EXPECT_EQ(animator->CurrentState(), "Lunge");
    Release();

    EXPECT_TRUE(Report({6, -2}));
    EXPECT_EQ(animator->CurrentState(), "Rest");
}

TEST_F(AnomalyControllerTest, AnOccurrenceSoundFollowsTheCameraAndEndsWithTheReport) {
    Begin();
    const auto sound = Sound("AnomalyDread");
    Look(2);
    Select(103);
    RunFor(0.5f);
    // 103 belongs to room 1, so from camera 2 its sound is held at half volume. After the turn,
    // 0.3 seconds are enough to bring it to full.
    EXPECT_TRUE(sound->IsPlaying());
    EXPECT_EQ(sound->volume.max, 0.5f);
    Look(1);
    RunFor(0.3f);
    EXPECT_EQ(sound->volume.max, 1);

    Report({0, 2});
    EXPECT_FALSE(sound->IsPlaying());
    // Plays the sound once more on behalf of someone else; frames must pass so that the reported
    // controller gets its chance to interfere.
    Await(AudioManager::Instance()->PlayAsync(sound));
    RunFor(0.3f);
    EXPECT_TRUE(sound->IsPlaying()) << "a reported anomaly must not stop another's play of its sound";
}

TEST_F(AnomalyControllerTest, FirstSightSoundsAndShakesComeAfterTheirDelay) {
    Begin();
    Meet(103);
    // The delay ends between 1.5 and 2.3 seconds after the sight, for the sound and the shake
    // alike.
    RunFor(1.5f);
    EXPECT_FALSE(Sound("AnomalyBreath")->IsPlaying());
    RunFor(0.8f);
    EXPECT_TRUE(Sound("AnomalyBreath")->IsPlaying());
    EXPECT_NE(monitor->GetComponent<CameraShake>()->ShakeOffset(), Vector3(0));
}

TEST_F(AnomalyControllerTest, SoundsAndShakesStillWaitingEndWithTheShift) {
    Begin();
    Meet(103);
    RunFor(1.5f);
    // Ends the shift inside the delay measured in the case above; the next 0.8 seconds would
    // otherwise set both off.
    End();
    RunFor(0.8f);
    EXPECT_FALSE(Sound("AnomalyBreath")->IsPlaying() || Sound("AnomalyDread")->IsPlaying());
    EXPECT_EQ(monitor->GetComponent<CameraShake>()->ShakeOffset(), Vector3(0));
}

TEST_F(AnomalyControllerTest, TheReportOfAnAnomalyThatShakesSteadiesTheCameraThoughItWasNeverSeen) {
    Begin();
    const auto shake = monitor->GetComponent<CameraShake>();
    Look(2);
    Select(103);
    // The shake is started by hand because 103's own would need a first sight, and the camera
    // stays on room 2.
    shake->ShakeAsync(CameraShakeType::Random, 10, 1).Forget();
    Step();
    ASSERT_NE(shake->ShakeOffset(), Vector3(0));

    registry->PseudoReport(103);
    Step();
    EXPECT_EQ(shake->ShakeOffset(), Vector3(0));
}

TEST_F(AnomalyControllerTest, AMalfunctionIsReportedAnywhereButYieldsToOtherAnomalies) {
    Begin();
    Meet(205);
    Meet(204);
    // Both anomalies are in room 2. The malfunction has no position of its own, which is why any
    // point of the room can report it.
    EXPECT_TRUE(monitor->situations.at(2).volumes.contains(typeid(DoubleVisionVolume)));
    EXPECT_FALSE(monitor->situations.at(2).position);
    EXPECT_EQ(registry->TryHitAnomaly({203, 2}, 0.5f, 2, ReportMask)->anomalyId, 204);
    // Far from 204's {3, 2}, so only the malfunction can answer.
    EXPECT_TRUE(Report({-8, -4}));
    EXPECT_THAT(monitor->situations, IsEmpty());
}

TEST_F(AnomalyControllerTest, HeatShowsOnlyInThermography) {
    Begin(10);
    // The sprite is fetched before the anomaly occurs, when it may be hidden, so inactive children
    // are searched as well.
    const auto sprite = Controller(206)->GetComponentInChildren<SpriteRenderer>(Inactive::Include);
    monitor->modes = {AnomalyDisplayType::Thermography};
    Meet(206);
    EXPECT_TRUE(sprite->material);
    EXPECT_EQ(sprite->properties.GetFloat("_Brightness"), 2);
    monitor->modes = {};
    Step();
    // Outside thermography the override is removed altogether, not set to a neutral brightness.
    EXPECT_TRUE(sprite->properties.IsEmpty());
}

TEST_F(AnomalyControllerTest, OrbsDriftInFreezeUnwatchedAndCanEachBeReported) {
    Begin();
    Meet(301);
    // Orbs carry positions relative to their room, so the bounds of 9 and 5 need no room offset
    // and the same position can be handed to Report(). Returns null while no orb is inside.
    const auto orbInPicture = [&]() -> Ref<SceneObject> {
        for (const auto& orb : Controller(301)->Owner()->Children()) {
            const Vector3 at = glm::abs(orb->transform.position);
            if (orb->IsActiveSelf() && at.x < 9 && at.y < 5) return orb;
        }
        return nullptr;
    };
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(orbInPicture()); }));
    const auto orb = orbInPicture();

    Look(1);
    const Vector3 left = orb->transform.position;
    // Ten seconds are plenty for a drifting orb to move, so an equal position proves that it stood
    // still.
    RunFor(10);
    EXPECT_FALSE(orb->IsActiveSelf());
    EXPECT_EQ(orb->transform.position, left);

    Look(3);
    Step();
    EXPECT_TRUE(Report(orb->transform.position));
    RunFor(1);
    // This search leaves out inactive children: one reported orb has taken all the others away
    // with it.
    EXPECT_FALSE(Controller(301)->GetComponentInChildren<SpriteRenderer>());
}

TEST_F(AnomalyControllerTest, AFilmShowsOnItsCameraPausesWithTheGameAndGoesWhenReported) {
    Begin();
    Select(302);
    const auto screens = VideoQuadRenderManager::Instance();
    const auto player = Controller(302)->GetComponent<VideoPlayer>();
    // The film is registered under the anomaly's id as text, and must be ready but silent while
    // its room is off screen.
    EXPECT_FALSE(player->IsPlaying() || screens->IsVideoRenderVisible("302"));

    Look(3);
    EXPECT_TRUE(player->IsPlaying() && screens->IsVideoRenderVisible("302") && monitor->isBgmMuted);
    EXPECT_EQ(player->audioSource->volume, 0.25f);
    // Pauses first and then resumes, with a frame after each so that the controller can follow.
    for (const bool isPause : {true, false}) {
        GameManager::Instance().Pause("Menu", isPause);
        Step();
        EXPECT_EQ(player->IsPlaying(), !isPause);
    }
    Look(1);
    // Turning away only hides the film and gives the music back; its render is removed by the
    // report below.
    EXPECT_FALSE(screens->IsVideoRenderVisible("302") || monitor->isBgmMuted);

    monitor->modes = {AnomalyDisplayType::Thermography};
    Look(3);
    EXPECT_TRUE(screens->GetRenderTexture("302")->isFilterVisible);
    EXPECT_TRUE(Report({0, 0}));
    EXPECT_FALSE(player->IsPlaying() || screens->HasVideoRender("302") || monitor->isBgmMuted);
}

TEST_F(AnomalyControllerTest, TheEventWaitsForAnOperableCameraThenTakesItOver) {
    Begin(1);
    // Any camera lock makes the monitor inoperable. With one in place the event is selected but
    // does not begin.
    monitor->cameraLocks = {"Click"};
    Select(410001);
    EXPECT_FALSE(Controller(410001)->IsAnomaly());
    monitor->cameraLocks = {};
    Step();
    EXPECT_THAT(monitor->cameraLocks, ElementsAre("Event"));
    EXPECT_THAT(monitor->activated, ElementsAre(4));

    // Looks the volume up on each call, since UpdateEffect() can replace it. The cast to a
    // reference throws if camera 1 holds another kind of effect.
    const auto noise = [&] { return dynamic_cast<VhsVolume&>(*monitor->effects.at(1)).weight; };
    ASSERT_TRUE(RunUntil([&] { return monitor->location == 4; }));
    // The noise is at full weight at the moment of the cut to camera 4, and the event counts as
    // watched only after it is over.
    EXPECT_EQ(noise(), 1);
    EXPECT_FALSE(registry->IsAlreadyWatchedEvent(410001));

    RunFor(2);
    EXPECT_EQ(noise(), 0.05f);
    EXPECT_TRUE(monitor->cameraLocks.empty() && !ClickEventManager::Instance()->IsClickLock());
    EXPECT_EQ(registry->AnomalyCount(), 0);
    EXPECT_EQ(registry->SaveAlreadyWatchedEvent(), std::vector{410001});
}

TEST_F(AnomalyControllerTest, AnEventEndsWithTheShift) {
    Begin(1);
    Select(410001);
    // No lock holds the event back, so it has begun in the frame of Select() and is cut short
    // here.
    End();
    RunFor(1.5f);
    EXPECT_FALSE(Sound("ingame_10001_1_100004")->IsPlaying());
    RunFor(5);
    // The cut to camera 4 must not come either, 6.5 seconds after the end.
    EXPECT_EQ(monitor->location, 1);
}

TEST_F(AnomalyControllerTest, ADecoyComesAndGoesUnseenAndIsAFalseReport) {
    Begin();
    RunFor(31);
    // The decoy is due by now, but the camera is on its room; it appears when the camera turns to
    // room 2.
    EXPECT_THAT(decoys->ActiveControllers(), IsEmpty());
    Look(2);
    ASSERT_EQ(decoys->ActiveControllers().size(), 1u);
    const auto decoy = decoys->ActiveControllers().front();
    EXPECT_EQ(decoy->Owner()->WorldPosition(), Vector3(100, -3, 0));

    Look(1);
    RunFor(2);
    // Aims exactly at the decoy, (100, -3), and the refused report leaves it standing.
    EXPECT_FALSE(Report({0, -3}));
    EXPECT_TRUE(decoy->Owner()->IsActiveInHierarchy());
    Look(2);
    // The reference turns false once the decoy is gone.
    EXPECT_FALSE(decoy);
}

TEST_F(AnomalyControllerTest, ADecoyOutstaysItsTimeOnlyWhileItIsWatched) {
    Begin();
    const auto moth = FindComponent<NotPossibleAnomalyController>(Inactive::Include);
    // Changes the decoy in the scene, so it must follow Begin() and precede the first appearance.
    // With a missed count of 0, turning away no longer removes a decoy, which leaves the limit of
    // 3 seconds to do it. The cast to void* gives the start of the most derived object, the one
    // the field table describes.
    ReadFields(DataNode::Parse(R"({"anomalyMissedCount": 0, "anomalyTimeLimitRealMilliseconds": 3000})", "moth"),
               ComponentRegistry::TypeOf(*moth).fields, dynamic_cast<void*>(moth.Get()));
    RunFor(31);
    Look(2);
    const auto watched = decoys->ActiveControllers().at(0);
    Look(1);
    RunFor(4);
    // Four seconds exceed the limit, but an expired decoy stays pending until the camera turns
    // away.
    EXPECT_TRUE(watched && watched->IsExpiredPending());
    Look(2);
    Step();
    EXPECT_FALSE(watched);

    RunFor(31);
    // A copy, so that decoys which leave the active list can still be checked. The check for
    // emptiness matters because all_of and none_of both hold for an empty list.
    const std::vector unwatched = decoys->ActiveControllers();
    ASSERT_FALSE(unwatched.empty());
    Look(1);
    Look(2);
    // 2.5 seconds after the sight are within the limit, 3.5 are beyond it. Out of view, they go
    // without waiting for a turn of the camera.
    RunFor(2.5f);
    EXPECT_TRUE(std::ranges::all_of(unwatched, [](const auto& decoy) { return static_cast<bool>(decoy); }));
    RunFor(1);
    EXPECT_TRUE(std::ranges::none_of(unwatched, [](const auto& decoy) { return static_cast<bool>(decoy); }));
}

TEST_F(AnomalyControllerTest, APlatformBranchChoosesOneForm) {
    const auto branch = Spawn(R"({"name": "Branch", "components": {
        "AnomalyBranchPlatformController": {"pcController": "Desk", "androidController": "Phone"}}, "children": [
        {"name": "Desk", "components": {"AnomalyExtraController": {"anomalyId": 1}}},
        {"name": "Phone", "components": {"AnomalyExtraController": {"anomalyId": 2}}}]})")
                            ->GetComponent<BaseAnomalyBranchController>();
    Await(branch->InitializeAsync(0));
    // The ids only tell the children apart: 1 is Desk, 2 is Phone. The form not taken must stay
    // available as unselected.
    EXPECT_EQ(branch->SelectedController()->AnomalyId(), 2);
    EXPECT_EQ(branch->UnselectedControllers().at(0)->AnomalyId(), 1);
}

}  // namespace
}  // namespace orvale
