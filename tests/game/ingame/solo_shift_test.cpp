/*
 * Plays the solo scene with its shift clock moved by hand, so that a night of many real minutes is
 * checked in moments. The fixture writes its stub content before it boots the game, and a test
 * that changes the scene does so before `Enter`, which loads the masters, asks for the scene and
 * waits until play has begun. From then on `SkipTo` places the clock, and the tests watch the
 * chime, the result scene, the debug keys or the asset cache.
 */
#include "engine/input/input.h"
#include "engine/render/picture.h"
#include "engine/render/sprite.h"
#include "engine/scene/world.h"
#include "engine/system/application.h"
#include "engine/system/file_system.h"
#include "framework/core/assets/addressable_manager.h"
#include "framework/core/scenes/scene_manager.h"
#include "framework/core/state/game_manager.h"
#include "framework/core/time/time_manager.h"
#include "framework/media/audio/audio_manager.h"
#include "game/anomaly/context/shift_time.h"
#include "game/common/developer/debug_options_static.h"
#include "game/common/developer/runtime_environment_resolver.h"
#include "game/common/master_manager.h"
#include "game/common/records/in_game_scene_data.h"
#include "game/common/records/result_scene_data.h"
#include "game/ingame/hud/in_game_ui_manager.h"
#include "game/ingame/view/camera_view_controller.h"
#include "tests/game/game_test.h"

namespace orvale {
namespace {

constexpr int64_t Farmhouse = 100001;
// Real milliseconds to one hour of the shift: hour 3 ends at 360,000.
constexpr int RealHour = 120'000;
constexpr const char* ShiftScene = "Assets/Scenes/InGameScene.tableau";

/// The solo scene itself, on a farmhouse where nothing is drawn, so that only the clock can end the night.
class SoloShiftTest : public GameTest {
protected:
    SoloShiftTest() {
        for (const std::string scene : {"HomeScene", "ResultScene"})
            WriteContent("Assets/Scenes/" + scene + ".tableau", R"({"objects": []})");
        WriteContent("Assets/Master/stage_anomaly_list_100001.json", R"({"Datas": []})");
        Boot();
    }

    /// Changes the shipped scene's settings of the night.
    void EditScene(const std::string& from, const std::string& to) {
        // The text is read afresh on each call and only the first match is replaced. A `from` that
        // the scene does not hold makes `replace` throw `std::out_of_range`, so a renamed setting
        // fails the test loudly.
        std::string scene = FileSystem().Read(Application::ShareFolder() / "content" / ShiftScene);
        scene.replace(scene.find(from), from.size(), to);
        WriteContent(ShiftScene, scene);
    }

    void Enter() {
        // The stage looked up below comes from the masters, so they must have been loaded first.
        Await(MasterManager::Instance().LoadMasters());
        auto shift = std::make_shared<InGameSceneData>();
        shift->SetData(InGameMode::Solo, Farmhouse, 0, "",
                       MasterManager::Instance().StageListMaster().GetStageByStageId(Farmhouse, 0));
        // The change is not awaited; the frames run by `RunUntil` below carry it through.
        SceneManager::Instance().ChangeSceneAsync(SceneInfo::Kind::InGameScene, shift).Forget();
        ASSERT_TRUE(RunUntil([] { return GameManager::Instance().IsPlay; }));
        chime = Await(AudioManager::Instance()->GetAudioData(AudioKind::Se, AudioLoadType::Key, "IngameTimePartition"));
    }

    // The time is absolute, not an amount to add. The step after it gives the game a frame in
    // which to notice the new time.
    void SkipTo(int realMilliseconds) {
        TimeManager::Instance().SetElapsedRealMilliseconds(ShiftClock, realMilliseconds);
        Step();
    }

    static bool IsIn(const std::string& scene) { return static_cast<bool>(World::Instance().FindScene(scene)); }

    Ref<AudioData> chime;
};

TEST_F(SoloShiftTest, WhatTheHomeScreenLeftInTheCacheIsLetGoAsTheShiftBegins) {
    const std::string address = "Assets/Texture/Home/StageInfo/100001_1.png";
    WriteContent(address, Picture::Filled({4, 4}, Color::White).ToPng());
    // Held weakly, so that the test does not itself keep the sprite alive. The handle returned by
    // the load dies with this statement, and the check before `Enter` shows that something else
    // still holds the sprite.
    const std::weak_ptr<Sprite> preview =
        Await(AddressableManager::Instance().LoadAssetAsync<Sprite>(address)).Shared();
    ASSERT_FALSE(preview.expired());

    Enter();
    EXPECT_TRUE(preview.expired());
}

TEST_F(SoloShiftTest, EachOfTheFirstFourHoursEndsWithAsManyChimesOneAndAHalfSecondsApart) {
    Enter();
    for (int hour = 1; hour <= 4; ++hour) {
        // Half a second short of the hour. The count must be 0 again here even after earlier hours
        // have chimed, which is why each pass ends with four quiet seconds.
        SkipTo(hour * RealHour - 500);
        EXPECT_EQ(chime->PlayCount(), 0) << "before hour " << hour;
        ASSERT_TRUE(RunUntil([&] { return chime->PlayCount() > 0; })) << "hour " << hour;

        // The first stroke has just sounded, so the others need 1.5 s each, with 0.2 s to spare.
        // For hour 3 that is 3.2 s, past the strokes at 1.5 and 3.0; the next 1.5 s reach 4.7,
        // where a fourth stroke at 4.5 would show.
        RunFor(1.5f * static_cast<float>(hour - 1) + 0.2f);
        EXPECT_EQ(chime->PlayCount(), hour);
        RunFor(1.5f);
        EXPECT_EQ(chime->PlayCount(), hour) << "one stroke too many after hour " << hour;
        RunFor(4);
    }
}

TEST_F(SoloShiftTest, ADemoNightEndsAtItsOwnTimeAsASuccess) {
    // The new settings go in front of `"gameHours"`, whose key is written back so that its value
    // stays attached.
    EditScene(R"("gameHours")", R"("isDemoMode": true, "demoEndRealMilliseconds": 60000, "gameHours")");
    Enter();
    SkipTo(59'000);
    EXPECT_TRUE(GameManager::Instance().IsPlay);
    SkipTo(60'000);
    ASSERT_TRUE(RunUntil([] { return IsIn("ResultScene"); }));
    const auto result = SceneManager::Instance().GetData<ResultSceneData>();
    EXPECT_TRUE(result->isSuccess);
    // 60,000 ms of the 120,000 in an hour make 0.5.
    EXPECT_NEAR(result->gameTime, 0.5f, 0.01f);
}

TEST_F(SoloShiftTest, ADevelopersNightOfEveryAnomalyRunsPastItsClockWhileTheModeIsOn) {
    RuntimeEnvironmentResolver::Instance()->SetDev(true);
    DebugOptionsStatic::Instance().IsAllAnomalyInclude = true;
    Enter();
    // Five hours of `RealHour`. The clock is not touched again, so the night that ends below does
    // so because the option was switched off.
    SkipTo(600'000);
    RunFor(1);
    EXPECT_TRUE(GameManager::Instance().IsPlay);

    DebugOptionsStatic::Instance().IsAllAnomalyInclude = false;
    ASSERT_TRUE(RunUntil([] { return IsIn("ResultScene"); }));
    EXPECT_TRUE(SceneManager::Instance().GetData<ResultSceneData>()->isSuccess);
}

TEST_F(SoloShiftTest, ADeveloperWhoHoldsF1AfterBackspaceTurnsTheKeysToSpeedAndPower) {
    Enter();
    const GameManager& game = GameManager::Instance();
    const auto used = [] { return InGameUIManager::Instance()->CanUsePowerCount(); };
    const auto camera = [] { return FindComponent<CameraViewController>()->LocationIndex(); };
    // Sends the press and the release apart, so that F1 stays down while other keys are pressed.
    const auto holdF1 = [&](bool isHeld) { Send(KeyChanged{Key::F1, isHeld}); };

    PressKey(Key::Backspace);
    holdF1(true);
    PressKey(Key::P);
    holdF1(false);
    EXPECT_EQ(used(), 0) << "only for a developer";

    // The role changes in the middle of the shift, and the same keys must work without entering
    // the scene again.
    RuntimeEnvironmentResolver::Instance()->SetDev(true);
    PressKey(Key::Backspace);
    holdF1(true);
    for (const Key key : {Key::Right, Key::Right, Key::P, Key::P}) PressKey(key);
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(game.GameSpeed(), 1.2f);
    EXPECT_EQ(used(), 2);
    EXPECT_EQ(camera(), 1) << "the keys act for the developer alone while F1 is held";
    PressKey(Key::O);
    EXPECT_EQ(used(), 0);

    holdF1(false);
    // With F1 up the arrow is the camera's again: the location leaves 1 while the speed stays at
    // 1.2.
    PressKey(Key::Left);
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(game.GameSpeed(), 1.2f);
    EXPECT_NE(camera(), 1);
}

}  // namespace
}  // namespace orvale
