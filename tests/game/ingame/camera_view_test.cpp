/*
 * Exercises the camera rig of a shipped site: which camera comes next, what an anomaly's situation
 * does to one camera, and which post effects end up on screen. Tests act on the view, the display
 * modes or the effect table, step some frames so that the change and the update loop of SiteTest
 * take hold, and then read the result from the shared volume profile. The lights, the filter and
 * the failure scene are spawned on their own, the last one also taking over the view and the HUD.
 */
#include "framework/media/audio/audio_manager.h"
#include "framework/media/camera/camera_shake.h"
#include "framework/presentation/post_effects/drawn_effects.h"
#include "framework/presentation/post_effects/pe_volume_manager.h"
#include "game/anomaly/tables/in_game_master_manager.h"
#include "game/effects/thermography/thermography.h"
#include "game/effects/video/video_quad_render_manager.h"
#include "game/ingame/failure/failure_effect_controller.h"
#include "game/ingame/view/background_controller.h"
#include "game/ingame/view/thermography_filter_controller.h"
#include "tests/game/ingame/site_test.h"

namespace orvale {
namespace {

using enum AnomalyDisplayType;

class CameraViewTest : public SiteTest {
protected:
    CameraViewTest() { Watch(); }

    /// The camera that a press of next or previous ends on.
    int Turn(bool isPrev = false) {
        // A change takes several frames to complete, so the index is read only after four.
        view->Change(isPrev);
        Step(4);
        return view->LocationIndex();
    }

    // Gives the entry the view itself works from, so a test can disable, delay or strip a camera
    // by writing to it. The index must exist, as the result is dereferenced unchecked.
    CameraLocation& Location(int index) const { return *view->CameraLocationMaster()->GetLocation(index); }
    static AnomalyLocationData At(int index) { return InGameMasterManager::Instance().GetLocationData(index); }

    // Reads the effect from the live profile, which is what the screen gets, not from the
    // per-camera table. The profile must hold the effect, since Find is not checked.
    template <class Effect>
    static const Effect& Shown() {
        return *PEVolumeManager::Instance()->GetVolumeProfile()->Find<Effect>();
    }

    // The list is pasted into the component's JSON as it is, so it must be a valid JSON array.
    // Doubled braces are literal ones for fmt.
    Ref<FailureEffectController> SpawnFailure(std::string_view dataList) {
        const auto failure = Spawn(fmt::format(R"({{"mould": "Assets/Mould/InGame/FailureEffect.mould",
            "components": {{"FailureEffectController": {{"dataList": {}}}}}}})",
                                               dataList))
                                 ->GetComponent<FailureEffectController>();
        failure->Setup();
        return failure;
    }
};

TEST_F(CameraViewTest, GoesRoundTheCamerasThatAreAvailable) {
    EXPECT_EQ(Turn(true), 6);
    EXPECT_EQ(Turn(), 1);

    // Three ways to take a camera out: 2 is disabled in the table, 3 has disappeared and 4 is
    // inactive. The next one after 1 is therefore 5.
    Location(2).isEnable = false;
    view->SetSituation(At(3), {.isDisappeared = true});
    // Setting the flag back to false does not return camera 3; only deleting the situation does,
    // as the last step shows.
    view->SetSituation(At(3), {.isDisappeared = false});
    view->SetActiveLocation(4, false);
    EXPECT_EQ(Turn(), 5);
    // The cameras stand 100 units apart, so camera 5 is at x 500.
    EXPECT_EQ(view->Owner()->WorldPosition(), Vector3(500, 0, -10));
    EXPECT_EQ(VideoQuadRenderManager::Instance()->GetCurrentGroupId(), 5);
    EXPECT_THAT(view->Location(), testing::StartsWith("CAM5 "));

    view->DeleteSituation(At(3), true);
    EXPECT_EQ(Turn(true), 3);
}

TEST_F(CameraViewTest, StaysOnTheOnlyCameraAndTakesTheNeighbourWhenThereIsNone) {
    for (int index = 2; index <= 6; ++index) view->SetActiveLocation(index, false);
    // With camera 1 alone left, a press ends where it began and is no error. Once that one is off
    // too, the press moves on to camera 2 regardless and logs it.
    EXPECT_EQ(Turn(), 1);
    EXPECT_EQ(log.Count("No active cameras available."), 0);

    view->SetActiveLocation(1, false);
    EXPECT_EQ(Turn(), 2);
    EXPECT_EQ(log.Count("No active cameras available."), 1);
}

TEST_F(CameraViewTest, ACameraThatTheSiteLacksIsLoggedAndNotShown) {
    // 7 lies just above the six cameras and 0 just below them; each call accounts for one of the
    // two log lines.
    view->Change(7);
    view->SetActiveLocation(0, true);
    Step(4);
    EXPECT_EQ(view->LocationIndex(), 1);
    EXPECT_EQ(log.Count("Invalid location index"), 2);
}

TEST_F(CameraViewTest, ADormantCameraWakesAtTheFirstChangeAfterItsTime) {
    Location(2).isActive = false;
    Location(2).activeMillisecond = 2000;
    TimeManager::Instance().Start(ShiftClock);
    EXPECT_EQ(Turn(), 3);
    RunFor(2);
    // Time alone does not wake the camera. Its flag turns only when a change looks for the next
    // camera, here going back from 3.
    EXPECT_FALSE(Location(2).isActive);
    EXPECT_EQ(Turn(true), 2);
}

TEST_F(CameraViewTest, ASituationActsOnItsOwnCameraUntilItIsDeleted) {
    const auto blur = std::make_shared<DoubleVisionVolume>();
    blur->active = true;
    view->SetSituation(At(1), {.rotation = Vector3(0, 15, 0), .volumes = {{typeid(DoubleVisionVolume), blur}}});
    // The second situation adds to the first instead of replacing it: the position becomes 100 + 1
    // while the rotation and the blur stay.
    view->SetSituation(At(1), {.position = Vector3(1, 0, 0)});
    Step();
    EXPECT_EQ(view->Owner()->transform, (Transform{{101, 0, -10}, {0, 15, 0}}));
    EXPECT_TRUE(Shown<post::DoubleVision>().active);
    Look(2);
    EXPECT_FALSE(Shown<post::DoubleVision>().active);

    Look(1);
    view->DeleteSituation(At(1), true);
    Step();
    EXPECT_EQ(view->Owner()->transform, (Transform{{100, 0, -10}}));
    EXPECT_FALSE(Shown<post::DoubleVision>().active);

    // When the camera in view disappears, the view moves on by itself, without a press.
    view->SetSituation(At(1), {.isDisappeared = true});
    Step(4);
    EXPECT_EQ(view->LocationIndex(), 2);
}

TEST_F(CameraViewTest, AShakeDoesNotDragTheViewBackToTheRoomItHasLeft) {
    const auto shake = view->GetComponent<CameraShake>();
    shake->SetIsUpdate(true);
    shake->ShakeAsync(CameraShakeType::Random, 0.3f, 0.25f).Forget();
    for (int frame = 0; frame < 20; ++frame) {
        // The switch falls in the middle of the shake. If the shake kept restoring the position it
        // started from, the view would end at x 100.
        if (frame == 3) view->SetLocation(2);
        Step();
        shake->UpdateShakePosition();
    }
    EXPECT_EQ(view->Owner()->WorldPosition(), Vector3(200, 0, -10));
}

TEST_F(CameraViewTest, StaticOnOneCameraLeavesTheOthersTheirTape) {
    const float restingWeight = Shown<post::Vhs>().weight;
    // SwitchEffect returns the volume for camera 1, so its weight can be set directly; the next
    // frame shows it.
    effects->SwitchEffect<VhsVolume>(1, true).weight = 1;
    Step();
    EXPECT_EQ(Shown<post::Vhs>().weight, 1);

    Look(2);
    // Camera 2 has no tape of its own in the table and falls back to the resting one, which must
    // not have picked up the weight of 1.
    EXPECT_TRUE(Shown<post::Vhs>().IsActive());
    EXPECT_EQ(Shown<post::Vhs>().weight, restingWeight);
}

TEST_F(CameraViewTest, TheEffectTableKeepsOneSetOfEachClass) {
    (*effects->GetEffect(12))[typeid(VhsVolume)] = std::make_shared<VhsVolume>();
    // GetEffect hands out a copy, so the entry written into it never reaches the table.
    EXPECT_TRUE(effects->GetEffect(12)->empty());
    effects->ApplyEffectsToCurrentLocation(12);
    EXPECT_EQ(PEVolumeManager::Instance()->AppliedPresetKey(), "");
    EXPECT_FALSE(Shown<post::Vignette>().active);

    // Switching the same class off and on reuses its one entry. A null volume later removes the
    // vignette, which leaves only the tape: size 1.
    effects->SwitchEffect<VignetteVolume>(12, false);
    effects->SwitchEffect<VignetteVolume>(12, true);
    effects->SwitchEffect<VhsVolume>(12, true);
    effects->ApplyEffectsToCurrentLocation(12);
    EXPECT_EQ(PEVolumeManager::Instance()->AppliedPresetKey(), "12");
    EXPECT_TRUE(Shown<post::Vignette>().active);

    effects->UpdateEffect(12, typeid(VignetteVolume), nullptr);
    EXPECT_EQ(effects->GetEffect(12)->size(), 1);
    effects->RemoveEffectFromMultipleLocations<VhsVolume>(std::array{12, 13});
    EXPECT_TRUE(effects->GetEffect(12)->empty());
}

TEST_F(CameraViewTest, InfraredTradesTheVignetteForItsGradingOnEveryCameraThatHasOne) {
    const auto lamp = hud->Owner()->Find("ModeLamp");
    // Leaves camera 3 without grading data, to show that the mode then logs the gap and applies
    // nothing there.
    Location(3).infraredEffectData.reset();
    EXPECT_FALSE(lamp->IsActiveSelf());

    modes->Change(view->MaxLocationIndex(), Infrared);
    EXPECT_TRUE(modes->IsDisplayMode(Infrared));
    Step(4);
    Look(2);
    EXPECT_TRUE(lamp->IsActiveSelf());
    EXPECT_TRUE(Shown<post::ColorAdjustments>().active && !Shown<post::Vignette>().active);
    // The profile holds the reciprocal of the table's gamma: 2 in the table would show as 0.5.
    EXPECT_EQ(Shown<post::LiftGammaGain>().gamma.w, 1 / Location(2).infraredEffectData->liftGammaGainData->gamma);
    Look(3);
    EXPECT_FALSE(Shown<post::ColorAdjustments>().active);
    EXPECT_EQ(log.Count("infraredEffectData is null at index: 3"), 1);

    // Change toggles, so asking for the same mode again switches it off.
    modes->Change(view->MaxLocationIndex(), Infrared);
    Step(4);
    Look(2);
    EXPECT_FALSE(lamp->IsActiveSelf());
    EXPECT_TRUE(!Shown<post::LiftGammaGain>().active && Shown<post::Vignette>().active);
}

TEST_F(CameraViewTest, ThermographyIsForcedInSilenceAndToggledAloud) {
    const auto off =
        Await(AudioManager::Instance()->GetAudioData(AudioKind::Se, AudioLoadType::Key, "IngameCameraInfraredOff"));
    const auto on =
        Await(AudioManager::Instance()->GetAudioData(AudioKind::Se, AudioLoadType::Key, "IngameCameraInfraredOn"));
    // Forcing sets a state and does not toggle, so the second call leaves the mode on.
    for (int time = 0; time < 2; ++time) modes->ChangeForce(view->MaxLocationIndex(), Thermography, true);
    Step(4);
    EXPECT_TRUE(Shown<post::Thermography>().active);
    EXPECT_FALSE(on->IsPlaying());

    modes->Change(view->MaxLocationIndex(), Thermography);
    Step(4);
    EXPECT_FALSE(Shown<post::Thermography>().active);
    EXPECT_TRUE(off->IsPlaying());
}

TEST_F(CameraViewTest, ARoomsLightFollowsTheBrightnessTheHeatCameraAndABlackout) {
    const auto room = Spawn(R"({"components": {"BackgroundController": {"light2DObject": "."}, "Light2D": {}}})");
    const auto background = room->GetComponent<BackgroundController>();
    // A reference to the live colour, so each check below sees the latest alpha.
    const Color& light = room->GetComponent<Light2D>()->color;
    background->Setup(0.7f);
    EXPECT_EQ(light.a, 0.7f);
    background->UpdateBrightness(0.7f, true);
    background->SetBlackout(true);
    // The heat camera's fixed 0.5 wins over the blackout. Without the heat camera the blackout
    // wins over the brightness and gives 0.
    EXPECT_EQ(light.a, 0.5f);
    background->UpdateBrightness(0.7f);
    EXPECT_EQ(light.a, 0);
}

TEST_F(CameraViewTest, TheThermographyFilterShowsAtItsOpacity) {
    const auto filter = Spawn(R"({"components": {"ThermographyFilterController": {"filterObject": "Filter"}},
        "children": [{"name": "Filter", "active": false, "components": {"SpriteRenderer": {}}}]})")
                            ->GetComponent<ThermographyFilterController>();
    // While the filter is off, its colour is left alone. SetActive applies the opacity itself,
    // with no further update call.
    filter->UpdateBrightness();
    EXPECT_EQ(filter->FilterRenderer()->color.a, 1);
    filter->SetActive(true);
    EXPECT_EQ(filter->FilterRenderer()->color.a, 200.f / 255);
    EXPECT_TRUE(filter->FilterRenderer()->Owner()->IsActiveSelf());
}

TEST_F(CameraViewTest, ALostShiftSwitchesTheMonitorOffAndThenPlaysOneScene) {
    // The entry without an element is logged and dropped, so its weight of 9 cannot win. Scream
    // weighs 0, which leaves Static as the certain draw.
    const auto failure = SpawnFailure(R"([{"weight": 0, "element": "Scream"}, {"weight": 9},
                                          {"weight": 1, "element": "Static"}])");
    const auto shows = [&](const char* name) { return failure->Owner()->Find(name)->IsActiveSelf(); };
    EXPECT_EQ(log.Count("have no element"), 1);
    Look(2);
    SetMode(Thermography);

    // The task runs without being awaited, so the stage with the monitor off can be checked before
    // the scene starts.
    Task<> play = failure->PlayAsync(200, 2);
    Step(4);
    EXPECT_EQ(failure->Owner()->WorldPosition(), Vector3(200, 0, 0));
    EXPECT_TRUE(shows("TvOff") && !hud->isShown && Shown<post::Vhs>().active);
    EXPECT_FALSE(shows("Static") || failure->IsCompletion());

    Await(std::move(play));
    EXPECT_TRUE(shows("Static") && !shows("Scream") && failure->IsCompletion());
    // The heat view was on before the failure, so this also shows that the scene clears it along
    // with the tape and the vignette.
    EXPECT_FALSE(Shown<post::Vhs>().active || Shown<post::Vignette>().active || Shown<post::Thermography>().active);
}

TEST_F(CameraViewTest, WithoutWeightsTheFirstFailureScenePlaysAndWithoutScenesNone) {
    // An empty list ends at once and leaves the HUD visible.
    Await(SpawnFailure("[]")->PlayAsync(100, 1));
    EXPECT_TRUE(hud->isShown);

    const auto failure = SpawnFailure(R"([{"element": "Approach"}, {"element": "Scream"}])");
    Await(failure->PlayAsync(100, 1));
    EXPECT_TRUE(failure->Owner()->Find("Approach")->IsActiveSelf());
}

}  // namespace
}  // namespace orvale
