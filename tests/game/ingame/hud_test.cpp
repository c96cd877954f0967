/*
 * Plays the shipped HUD through keys, pointer presses and direct calls, and checks what a player
 * would see or hear: active objects, texts, sounds, the camera in view and the shift's clock. The
 * fixture builds the rig first, sets the HUD up on its view and shake, and updates it once per
 * frame from its own subscription. Many checks depend on time, so tests run the clock for fixed
 * spans between an action and its result.
 */
#include "engine/time/phase.h"
#include "framework/core/input/key_event_manager.h"
#include "framework/core/popups/popup_manager.h"
#include "framework/core/state/game_manager.h"
#include "framework/media/audio/audio_manager.h"
#include "game/anomaly/context/shift_time.h"
#include "game/common/developer/debug_options_static.h"
#include "game/common/developer/runtime_environment_resolver.h"
#include "game/ingame/hud/in_game_ui_manager.h"
#include "tests/game/ingame/site_test.h"
#include "tests/support/log_capture.h"

namespace orvale {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

/// The shipped HUD on the farmhouse's cameras, with three units of power and the clock running.
class HudTest : public SiteTest {
protected:
    HudTest() {
        Watch();
        KeyEventManager::Instance()->Setup();
        ui = Spawn(R"({"components": {"Canvas": {}}, "children": [{"mould": "Assets/Mould/InGame/Hud.mould"}]})")
                 ->Find("Hud")
                 ->GetComponent<InGameUIManager>();
        shake = FindComponent<CameraShake>();
        Await(ui->SetupAsync(0, view, shake));
        FindComponent<PowerController>()->Setup(3);
        // Watch only prepares the clock. It is started here so that tests can see it being held.
        TimeManager::Instance().Start(ShiftClock);
        // Separate from the subscription in SiteTest, which drives the effects and knows nothing
        // of this HUD.
        _update = OnPhase(Phase::Update).Subscribe([this] { ui->UpdateAsync(0).Forget(); });
    }

    bool Shows(std::string_view path) const { return ui->Owner()->Find(path)->IsActiveInHierarchy(); }
    std::string Words(std::string_view path) const {
        return ui->Owner()->Find(path)->GetComponent<TextController>()->CurrentText();
    }
    // A paused sound does not count, which lets a test tell a held tip from one being typed.
    bool Sounds(const char* key) {
        const auto audio = AudioManager::Instance();
        const auto sound = Await(audio->GetAudioData(AudioKind::Se, AudioLoadType::Key, key));
        return audio->IsPlaying(sound) && !audio->IsPause(sound);
    }
    static bool IsClockHeld() { return TimeManager::Instance().IsIndividualPause(ShiftClock); }

    // The 0.3 seconds let a camera change finish before the index is read.
    int CameraAfter(const std::function<void()>& action) {
        action();
        RunFor(0.3f);
        return view->LocationIndex();
    }

    Ref<InGameUIManager> ui;
    Ref<CameraShake> shake;

private:
    // Declared last and so destroyed first, before the HUD its callback uses.
    ScopedSubscription _update;
};

TEST_F(HudTest, EachLockRefusesOnlyItsOwnControls) {
    const auto key = [&] { PressKey(Key::Right); };
    const auto swipe = [&] { ui->CameraSwipeChange(false); };

    // The "Click" lock stops the keys but not a swipe, while the "Anomaly" lock stops both and
    // lets a forced change through.
    ui->SetCameraLocked("Click", true);
    EXPECT_EQ(CameraAfter(key), 1);
    EXPECT_EQ(CameraAfter(swipe), 2);
    ui->SetCameraLocked("Click", false);

    ui->SetCameraLocked("Anomaly", true);
    EXPECT_EQ(CameraAfter(key), 2);
    EXPECT_EQ(CameraAfter(swipe), 2);
    EXPECT_EQ(CameraAfter([&] { ui->CameraChangeForce(1); }), 1);
    ui->SetCameraLocked("Anomaly", false);

    const LogCapture log;
    ui->SetDisplayModeLocked("Anomaly", true);
    EXPECT_EQ(log.Count("isDisplayModeLocked: Anomaly -> True"), 1);
    PressKey(Key::Space);
    EXPECT_FALSE(ui->IsDisplayMode(AnomalyDisplayType::Infrared));
    // With the display mode locked the cameras are reported as inoperable, yet the key still turns
    // from 1 to 2.
    EXPECT_TRUE(ui->IsCameraInoperable());
    EXPECT_EQ(CameraAfter(key), 2);

    ui->SetDisplayModeLocked("Anomaly", false);
    PressKey(Key::Space);
    EXPECT_TRUE(ui->IsDisplayMode(AnomalyDisplayType::Infrared));
}

TEST_F(HudTest, ASuccessHoldsTheClockAndTheCamerasAndRestoresThePower) {
    ui->UsePower(2);
    Await(ui->ShowReport(true, true));
    // The count rises with the units spent, so 0 after spending two means that the success gave
    // them back.
    EXPECT_EQ(ui->CanUsePowerCount(), 0);

    const std::string time = Words("View/Time");
    // The hold covers both the cameras and the clock: the press is refused and the displayed time
    // does not move.
    EXPECT_EQ(CameraAfter([&] { ui->CameraChange(false); }), 1);
    EXPECT_EQ(Words("View/Time"), time);

    RunFor(2.5f);
    EXPECT_NE(Words("View/Time"), time);
    EXPECT_FALSE(Shows("View/Outcome/Success"));
    EXPECT_TRUE(Shows("View/Outcome/Message"));
}

TEST_F(HudTest, AFailureRightAfterASuccessIsShownInFull) {
    Await(ui->ShowReport(true, true));
    RunFor(1.2f);
    const Task<> failure = ui->ShowReport(false, true);
    // By now 5.2 seconds have passed since the success, longer than its own display lasts. Its
    // ending must not hide the failure's message or finish its task.
    RunFor(4);
    EXPECT_FALSE(failure.IsDone());
    EXPECT_TRUE(Shows("View/Outcome/Message"));
    EXPECT_THAT(Words("View/Outcome/Message/Words"), HasSubstr("No anomaly"));
}

TEST_F(HudTest, AFailureCostsOneUnitUnlessItIsAnothersToSpendOrTheShiftHasEnded) {
    Await(ui->ShowReport(false, true));
    // The second argument decides whether this call spends the unit. Of these two failures only
    // the first does, so the count is 1.
    Await(ui->ShowReport(false, false));
    EXPECT_EQ(ui->CanUsePowerCount(), 1);

    const Task<> late = ui->ShowReport(false, true);
    // The lock comes while the failure is still pending. The task ends without spending a unit,
    // and the pending display stays.
    ui->EnableReportLock();
    RunFor(3);
    EXPECT_TRUE(late.IsDone());
    EXPECT_EQ(ui->CanUsePowerCount(), 1);
    EXPECT_TRUE(Shows("View/Outcome/Pending"));
}

TEST_F(HudTest, TheGaugeFollowsTheHoldAndTheMarkerItsCamera) {
    const Vector2 point{600, 700};
    Press(point);
    // Long enough to show the gauge, too short to complete a report, so no report sound follows
    // the release.
    RunFor(0.3f);
    EXPECT_TRUE(Shows("PointerView/Gauge/GaugeFill"));
    EXPECT_TRUE(RectTransform::Of(ui->Owner()->Find("PointerView/Gauge"))->ContainsScreenPoint(point));
    Release();
    Step();
    EXPECT_FALSE(Shows("PointerView/Gauge/GaugeFill"));
    EXPECT_FALSE(Sounds("IngameClickReport"));

    // The marker belongs to camera 2 and stays hidden while camera 1 is in view.
    ui->ReportingStart(point, 2);
    EXPECT_FALSE(Shows("PointerView/Marker"));
    Look(2);
    EXPECT_TRUE(Shows("PointerView/Marker"));
    ui->ReportingEnd();
    EXPECT_FALSE(Shows("PointerView/Marker"));
}

TEST_F(HudTest, TheDevelopersAutomaticReportMarksTheAnomalyOnItsOwnCamera) {
    Spawn(R"({"components": {"RuntimeEnvironmentResolver": {}}})");
    RuntimeEnvironmentResolver::Instance()->SetDev(true);
    DebugOptionsStatic::Instance().IsAutoAnomalyReport = true;
    // Replaces the bare HUD that Watch registered, so that the report reaches the HUD under test.
    InGameContext::Instance().UIHandler = ui;
    const auto object = Spawn(R"({"position": [200, 0], "components": {"AnomalyObject": {}}})");
    AnomalyData record{.locationData = {.index = 2}, .anomalyId = 7, .reportAnomalyId = 7};
    record.anomalyObject = object->GetComponent<AnomalyObject>();
    registry->Add(record);

    registry->DebugUpdate();
    Look(2);
    EXPECT_TRUE(Shows("PointerView/Marker"));
    // The object stands at x 200, straight ahead of camera 2, so its marker belongs in the middle
    // of the screen.
    EXPECT_TRUE(RectTransform::Of(ui->Owner()->Find("PointerView/Marker"))->ContainsScreenPoint({960, 540}));
    EXPECT_TRUE(RunUntil([&] { return registry->IsReported(7); }));
}

TEST_F(HudTest, SkippingDropsOneTipAndAPopupHoldsTheNext) {
    ui->ShowTip(InGameTipType::Begin);
    ui->ShowTip(InGameTipType::BeginHard);
    RunFor(1);
    EXPECT_THAT(Words("View/Tips/TipPanel/TipText"), StartsWith("Your watch"));

    // Only the tip on show is dropped; the queued one follows.
    FindComponent<InGameTipsController>()->OnSkipTip();
    RunFor(1);
    ui->OpenPauseMenu(false);
    // Without the pause, 15 seconds would be enough to finish the second tip, as the end of the
    // test shows. Here it stays up and silent.
    RunFor(15);
    EXPECT_THAT(Words("View/Tips/TipPanel/TipText"), StartsWith("You came back"));
    EXPECT_FALSE(Sounds("IngameTypewriter"));

    ui->ClosePauseMenu(false);
    RunFor(1);
    EXPECT_TRUE(Sounds("IngameTypewriter"));
    RunFor(15);
    EXPECT_FALSE(Shows("View/Tips/TipPanel"));
    EXPECT_FALSE(Sounds("IngameTypewriter"));
}

TEST_F(HudTest, ThePauseKeyNeverLeavesTheClockHeldAndDoesNothingAfterTheShift) {
    // With 0 frames the menu is closed on the very frame it is seen open, when the clock need not
    // be held yet. That is why the hold is checked only for 30.
    for (const int framesOpen : {0, 30}) {
        PressKey(Key::Escape);
        ASSERT_TRUE(RunUntil([&] { return ui->IsPauseMenuOpen(); }));
        Step(framesOpen);
        if (framesOpen > 0) EXPECT_TRUE(IsClockHeld());
        PressKey(Key::Escape);
        RunFor(2);
        EXPECT_FALSE(ui->IsPauseMenuOpen());
        EXPECT_FALSE(IsClockHeld());
    }

    // Stands for the end of the shift; from then on the key must not open the menu.
    GameManager::Instance().IsPlay = false;
    PressKey(Key::Escape);
    RunFor(1);
    EXPECT_FALSE(ui->IsPauseMenuOpen());
}

}  // namespace
}  // namespace orvale
