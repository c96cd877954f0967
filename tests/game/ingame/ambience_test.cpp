/*
 * Runs the ambience controller on a small site of its own, written as JSON before the rig starts,
 * and checks what is audible through the volume and playing state of the shared audio data. Three
 * layers are covered: the room tone, the sound tied to a camera, and the passing sounds drawn from
 * the stage list. Tests move the view with Listen, which also drives the controller's updates
 * frame by frame, and wait for passing sounds with RunUntil.
 */
#include "framework/media/audio/audio_manager.h"
#include "game/ingame/ambience/in_game_ambience_sound_controller.h"
#include "tests/game/ingame/site_test.h"

namespace orvale {
namespace {

/// Camera 2 is outdoors, the room tone has volumes for three cameras only, and a passing sound is due every second.
class AmbienceTest : public SiteTest {
protected:
    AmbienceTest() {
        // Has to be written before Watch, which loads the masters.
        WriteContent("Assets/Master/stage_ambience_sound_list.json", R"({"Datas": [
            {"Id": 1, "GroupId": 100001, "LocationId": -1, "SoundKey": "AmbMice", "Weight": 1, "Interval": 8000},
            {"Id": 2, "GroupId": 100001, "LocationId": 2, "SoundKey": "AmbTwig", "Weight": 1}]})");
        WriteContent(fmt::format("{}/Site.asset", InGameAmbienceSoundController::InGameAmbienceSoundBgmAddress), R"({
            "accessKey": "RoomToneFarmhouse", "volumes": [0.8, 0.4, 0.6], "locationSoundDatas": [
                {"locationId": 1, "accessKey": "LocationEmbers", "volume": 0.5},
                {"locationId": 2, "accessKey": "LocationInsects", "volume": 1}]})");
        WriteContent(fmt::format("{}/Site.asset", InGameAmbienceSoundController::InGameAmbienceSoundSeAddress),
                     R"({"outdoorLocationIndexList": [2], "indoorToOutdoorVolume": 0.3})");
        // Watch sets the clock up afresh, so the clock can be started only after it.
        Watch();
        TimeManager::Instance().Start(ShiftClock);
        ambience = FindComponent<InGameAmbienceSoundController>();
        Await(ambience->SetupAsync("Site", 1000, 1000, view));
        tone = AudioManager::Instance()->GetCurrentBgm();
    }

    // The update loop in SiteTest does not reach the ambience controller, so it is updated here,
    // once before each frame.
    void Play(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            ambience->UpdateAsync(FrameSeconds).Forget();
            Step();
        }
    }

    void Listen(int location, int frames = 5) {
        view->SetLocation(location);
        Play(frames);
    }

    Ref<AudioData> Sound(const char* key) {
        return Await(AudioManager::Instance()->GetAudioData(AudioKind::Se, AudioLoadType::Key, key));
    }

    Ref<InGameAmbienceSoundController> ambience;
    Ref<AudioData> tone;
};

TEST_F(AmbienceTest, TheRoomToneAndTheCamerasOwnSoundFollowTheView) {
    const auto embers = Sound("LocationEmbers"), insects = Sound("LocationInsects");
    Listen(1);
    // The tone takes the volume at the camera's place in the list: 0.8 for camera 1, 0.4 for
    // camera 2.
    EXPECT_EQ(tone->volume.max, 0.8f);
    EXPECT_TRUE(embers->IsPlaying());
    EXPECT_EQ(embers->volume.max, 0.5f);

    Listen(2);
    EXPECT_EQ(tone->volume.max, 0.4f);
    EXPECT_TRUE(insects->IsPlaying() && !embers->IsPlaying());

    // Camera 1 is left after a single frame, so a sound that has only just been asked for must
    // fall silent too.
    Listen(1, 1);
    Listen(3);
    EXPECT_FALSE(insects->IsPlaying() || embers->IsPlaying());

    // The fourth camera is past the end of the three volumes. That is logged once, and the tone
    // plays on.
    Listen(4);
    EXPECT_EQ(log.Count("no volume for location 4"), 1);
    EXPECT_TRUE(tone->IsPlaying());
}

TEST_F(AmbienceTest, APassingSoundIsDulledByWallsAndThenRests) {
    const auto mice = Sound("AmbMice"), twig = Sound("AmbTwig");
    ASSERT_TRUE(RunUntil([&] { return mice->IsPlaying(); }));
    const int firstHeard = ShiftTime::RealNow();
    Listen(2);
    // Camera 2 is on the outdoor list, so a sound already playing drops to indoorToOutdoorVolume
    // and regains its initial volume indoors.
    EXPECT_EQ(mice->volume.max, 0.3f);
    Listen(1);
    EXPECT_EQ(mice->volume.max, mice->InitialVolume().max);

    ASSERT_TRUE(RunUntil([&] { return !mice->IsPlaying(); }));
    ASSERT_TRUE(RunUntil([&] { return mice->IsPlaying() || twig->IsPlaying(); }));
    EXPECT_TRUE(mice->IsPlaying());
    // The interval is 8000 ms. The start was noted on the frame that noticed it, which may be a
    // little late, hence the margin of 100.
    EXPECT_GE(ShiftTime::RealNow() - firstHeard, 7900);

    Listen(3);
    EXPECT_TRUE(RunUntil([&] { return twig->IsPlaying(); }));
}

TEST_F(AmbienceTest, AFilmSilencesItAndTheShiftsEndStopsIt) {
    const auto mice = Sound("AmbMice"), embers = Sound("LocationEmbers");
    ASSERT_TRUE(RunUntil([&] { return mice->IsPlaying(); }));
    ambience->SetMuteBgm(true);
    ambience->SetMuteSe(true);
    Play(5);
    EXPECT_EQ(tone->volume.max, 0);
    EXPECT_EQ(mice->volume.max, 0);
    ASSERT_TRUE(RunUntil([&] { return !mice->IsPlaying(); }));
    // The wait is expected to run out: while muted, no new passing sound starts, even after the
    // interval has gone by.
    EXPECT_FALSE(RunUntil([&] { return mice->IsPlaying(); }));

    ambience->SetMuteBgm(false);
    ambience->SetMuteSe(false);
    ASSERT_TRUE(RunUntil([&] { return mice->IsPlaying(); }));
    EXPECT_EQ(tone->volume.max, 0.8f);

    ambience->Dispose();
    // Updates go on after Dispose and must not start anything again.
    Listen(2);
    EXPECT_FALSE(RunUntil([&] { return mice->IsPlaying() || embers->IsPlaying() || tone->IsPlaying(); }));
}

TEST_F(AmbienceTest, ASiteWithoutARoomToneFailsItsSetUp) {
    // No asset was written under this name, and the error has to reach whoever awaits the set-up.
    EXPECT_THROW(Await(ambience->SetupAsync("Nowhere", 1000, 1000, view)), DataError);
}

}  // namespace
}  // namespace orvale
