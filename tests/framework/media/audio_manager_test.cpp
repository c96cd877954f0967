#include "framework/media/audio/audio_manager.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "framework/core/assets/addressable_manager.h"
#include "framework/core/save/save_file.h"
#include "tests/support/engine_test.h"
#include "tests/support/sound_capture.h"
#include "tests/support/wav.h"

namespace orvale {
namespace {

using enum AudioKind;
using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr auto SettingsAddress = "Assets/Settings/AudioSettings.asset";

class AudioManagerTest : public EngineTest {
protected:
    void WriteSettings(int musicSources = 2) {
        WriteContent("second.wav", LevelWav(1));
        WriteContent("far.wav", LevelWav(1));
        WriteContent(SettingsAddress, R"({"seSubCategorys": ["Amb", "UI"], "seAudioSourcePoolSize": 3,
            "bgmList": [{"accessKey": "Title", "subCategory": "Bgm", "clip": "second.wav", "isLoop": true},
                        {"accessKey": "Home", "subCategory": "Bgm", "clip": "second.wav", "isLoop": true, "volume": {"max": 0.4}}],
            "seList": [{"accessKey": "Click", "subCategory": "UI", "clip": "second.wav"},
                       {"accessKey": "Coin", "subCategory": "UI", "clip": "second.wav", "volume": {"isAdjust": true, "totalMax": 0.5}},
                       {"accessKey": "Wind", "subCategory": "Amb", "clip": "second.wav", "isLoop": true},
                       {"accessKey": "far.wav", "loadType": "Address"},
                       {"accessKey": "Lost"}],
            "bgmAudioSourcePoolSize": )" + std::to_string(musicSources) +
                                          "}");
    }

    void Start(int musicSources = 2) {
        WriteSettings(musicSources);
        Await(audio->Setup());
    }

    Task<Ref<AudioData>> Begin(AudioKind kind, std::string key, float fade = 0) {
        return audio->PlayAsync(kind, AudioLoadType::Key, key, fade);
    }
    Ref<AudioData> Play(AudioKind kind, std::string key, float fade = 0) { return Await(Begin(kind, key, fade)); }
    Ref<AudioData> Prepare(AudioKind kind, std::string key) {
        return Await(audio->PrepareAsync(kind, AudioLoadType::Key, key));
    }
    int Idle(AudioKind kind) const { return audio->GetRemainingAudioSourceCount(kind); }

    /// The volumes of the sources that are playing.
    static std::vector<float> Heard() {
        std::vector<float> volumes;
        for (const auto& source : FindComponents<AudioSource>()) {
            if (source->IsPlaying()) volumes.push_back(source->volume);
        }
        return volumes;
    }

    Ref<AudioManager> audio = AudioManager::Instance();
};

TEST_F(AudioManagerTest, TheShippedSoundsLoadAndAreHeard) {
    const SoundCapture sound;
    Await(audio->Setup());
    EXPECT_THAT(audio->GetAllSubCategories(Se), ElementsAre("Se", "Location", "Amb", "SFX", "UI"));
    EXPECT_EQ(log.Count("AudioClip not found"), 0);
    ASSERT_TRUE(Play(Se, "CommonButton"));
    RunFor(0.6f);
    EXPECT_GT(sound.Peak(0, 0.5), 0.005);
}

TEST_F(AudioManagerTest, SetupRunsOnceAndEarlyCallsWaitForIt) {
    WriteSettings();
    const auto early = Begin(Se, "Click");
    Step(3);
    EXPECT_FALSE(audio->GetCurrentBgm());
    EXPECT_EQ(log.Count("セットアップ前です"), 1);
    const Task<> first = audio->Setup();
    Await(audio->Setup());
    EXPECT_TRUE(first.IsDone());
    EXPECT_TRUE(audio->IsPlaying(Await(early)));
    EXPECT_EQ(FindComponents<AudioSource>().size(), 2u + 3 + 5 + 5);
    EXPECT_EQ(log.Count("Lost: AudioClip not found."), 1);

    EXPECT_FALSE(Play(Jingle, "Click"));
    EXPECT_EQ(log.Count("AudioDataが見つかりません: kind: Jingle, loadType: Key, accessKey: Click"), 1);

    AddressableManager::Instance().Dispose("far.wav");
    EXPECT_EQ(log.Count("not found in cache"), 0) << "a clip loaded by address goes with the normal cache";
    const auto far = Await(audio->PlayAsync(Se, AudioLoadType::Address, "far.wav"));
    EXPECT_TRUE(far && far->Clip() && audio->IsPlaying(far)) << "and yet the sound keeps it";
}

TEST_F(AudioManagerTest, WithoutSettingsNothingHangs) {
    WriteContent(SettingsAddress, "{");
    const auto early = Begin(Se, "Click");
    Await(audio->Setup());
    EXPECT_EQ(log.Count("Failed to load AudioSettings."), 1);
    EXPECT_FALSE(Await(early));
    Await(audio->AllStopAsync(Bgm));
}

TEST_F(AudioManagerTest, KeepsTheOnlyListenerAndIsGoneOnceDestroyed) {
    Start();
    SceneObject::Create("Camera")->AddComponent<AudioListener>();
    AudioManager::Instance();
    Play(Se, "Wind");
    EXPECT_EQ(FindComponents<AudioListener>().size(), 1u);

    Play(Bgm, "Home");
    const auto fading = Begin(Bgm, "Title", 1);
    Step(2);
    audio->Owner()->Destroy();
    EXPECT_FALSE(Await(fading));
    EXPECT_FALSE(AudioManager::Instance());
}

TEST_F(AudioManagerTest, APlaysEndLeavesTheOtherPlaysOfItsSoundStoppable) {
    Start();
    const auto click = Play(Se, "Click");
    RunFor(0.6f);
    Play(Se, "Click");
    EXPECT_EQ(click->PlayCount(), 2);
    RunFor(0.6f);
    EXPECT_EQ(Idle(Se), 2);
    EXPECT_TRUE(audio->IsPlaying(click));

    Play(Se, "Wind");
    audio->AllStopAudio(Se);
    EXPECT_THAT(Heard(), IsEmpty());
    Step();
    EXPECT_EQ(Idle(Se), 3);
    EXPECT_TRUE(audio->IsStopped(click));
    EXPECT_EQ(click->PlayCount(), 0);
}

TEST_F(AudioManagerTest, AnEmptyPoolTakesOverThePlayThatHasGotLeastFar) {
    Start();
    const auto wind = Play(Se, "Wind"), click = Play(Se, "Click"), coin = Play(Se, "Coin");
    Play(Se, "Click");
    EXPECT_TRUE(wind->IsPlaying() && click->IsPlaying() && coin->IsStopped());
    audio->StopAudio(coin);
    EXPECT_EQ(Heard().size(), 3u);
    RunFor(2.4f);
    EXPECT_EQ(Idle(Se), 2);
    EXPECT_EQ(wind->PlayCount(), 3);
}

TEST_F(AudioManagerTest, APreparedSoundStartsOnceAtItsBaseVolumeOrGivesItsSourceBack) {
    Start();
    audio->StopAudio(Prepare(Se, "Wind"));
    EXPECT_EQ(Idle(Se), 3);

    const auto wind = Prepare(Se, "Wind");
    audio->SetBaseVolumeMax(wind, 0.5f);
    EXPECT_TRUE(Await(audio->PlayPreparedAsync(wind)));
    EXPECT_THAT(Heard(), ElementsAre(0.125f));
    EXPECT_FALSE(Await(audio->PlayPreparedAsync(wind)));
    EXPECT_EQ(log.Count("準備中のAudioDataが見つかりません: kind: Se, tag: " + wind->Tag()), 1);

    Play(Se, "Wind");
    EXPECT_THAT(Heard(), UnorderedElementsAre(0.125f, 0.25f));
}

TEST_F(AudioManagerTest, MusicCrossFades) {
    Start();
    const auto title = Play(Bgm, "Title");
    const auto home = Begin(Bgm, "Home", 1);
    Step(3, 0.25f);
    EXPECT_THAT(Heard(), ElementsAre(0.125f, FloatNear(0.05f, 1e-6)));
    EXPECT_EQ(audio->GetCurrentBgm(), title);
    Step(2, 0.25f);
    EXPECT_EQ(audio->GetCurrentBgm(), home.Result());
    EXPECT_THAT(Heard(), ElementsAre(0.1f));

    Await(audio->PlayPreparedAsync(Prepare(Bgm, "Title"), 0));
    const double start = clock->Seconds();
    Await(audio->AllStopAudioBgm(0.5f));
    EXPECT_NEAR(clock->Seconds() - start, 1, 0.1);
    EXPECT_EQ(Idle(Bgm), 2);
}

TEST_F(AudioManagerTest, MusicThatTookTheOnlySourceIsLeftAloneByTheOldFade) {
    Start(1);
    const auto title = Play(Bgm, "Title");
    const Task<> slowStop = audio->StopAudioBgm(title, 2);
    const auto home = Play(Bgm, "Home", 0.5f);
    RunFor(2);
    EXPECT_TRUE(slowStop.IsDone() && title->IsStopped());
    EXPECT_THAT(Heard(), ElementsAre(0.1f));
    EXPECT_EQ(audio->GetCurrentBgm(), home);
    Await(audio->StopAudioCurrentBgm());
    EXPECT_EQ(Idle(Bgm), 1);
}

TEST_F(AudioManagerTest, SimultaneousPlaysOfOneKeyAreHeldUnderItsCeiling) {
    Start();
    Play(Se, "Coin");
    Play(Se, "Click");
    Play(Se, "Coin");
    EXPECT_THAT(Heard(), ElementsAre(0.125f, 0.25f, 0.125f));
}

TEST_F(AudioManagerTest, PausedSoundsKeepTheirSourcesUntilResumed) {
    Start();
    Play(Bgm, "Title");
    const auto coin = Play(Se, "Coin"), wind = Play(Se, "Wind"), click = Play(Se, "Click");
    const std::pair<std::function<void()>, size_t> pauses[] = {
        {[&] { audio->Pause(click); }, 3},
        {[&] { audio->PauseByAudioKind(Se); }, 1},
        {[&] { audio->PauseBySubCategory(Se, "UI"); }, 2},
        {[&] { audio->PauseBySubCategory(Se, ""); }, 4},
        {[&] { audio->PauseAllExcept(click); }, 1},
        {[&] { audio->PauseAllExcept(nullptr); }, 4},
        {[&] { audio->PauseAllExceptByAudioKind(click); }, 2},
        {[&] { audio->PauseAllExceptBySubCategory(click); }, 3},
    };
    for (const auto& [pause, stillHeard] : pauses) {
        pause();
        EXPECT_EQ(Heard().size(), stillHeard);
        audio->ResumeAllPaused();
        EXPECT_EQ(Heard().size(), 4u);
    }

    audio->PauseAllExcept(wind);
    RunFor(2);
    EXPECT_TRUE(audio->IsPause(coin));
    EXPECT_EQ(Idle(Se), 0);
    audio->Resume(coin);
    RunFor(1.1f);
    EXPECT_EQ(Idle(Se), 1);
}

TEST_F(AudioManagerTest, PreviewsAreHeardAndThenResetOrSaved) {
    SaveFile::Instance().SetFloat("Se_UI_Volume", 1);
    Start();
    Play(Se, "Click");
    Play(Se, "Wind");
    EXPECT_THAT(Heard(), ElementsAre(0.5f, 0.25f));

    audio->SetPreviewVolume(Se, "Amb", 0);
    EXPECT_FALSE(audio->IsAnyVolumePreview());
    Step();
    EXPECT_THAT(Heard(), ElementsAre(0.5f, 0));
    EXPECT_TRUE(audio->IsVolumePreview(Se, "Amb") && !audio->IsVolumePreview(Bgm));
    audio->SetPreviewMasterVolume(0.2f);
    audio->ResetPreviewVolume();
    Step();
    EXPECT_THAT(Heard(), ElementsAre(0.5f, 0.25f));

    audio->SetPreviewMasterVolume(0.8f);
    audio->SetPreviewVolume(Se, 0.25f);
    audio->ApplyPreviewVolume();
    Step(2);
    EXPECT_THAT(Heard(), ElementsAre(0.2f, 0.2f));
    EXPECT_FALSE(audio->IsAnyVolumePreview());
    EXPECT_EQ(SaveFile::Instance().GetString("MasterVolume"), "0.8");
    EXPECT_EQ(SaveFile::Instance().GetString("Se_Amb_Volume"), "0.25");
    EXPECT_FALSE(SaveFile::Instance().HasKey("Bgm_Bgm_Volume"));
}

}  // namespace
}  // namespace orvale
