/*
 * Plays sounds through AudioSource and checks both its clock and the samples that come out. Tests
 * that measure loudness create a SoundCapture before playing, let time run, and then look at peaks
 * in windows given in seconds. The windows keep a little away from starts, pauses and ends, so
 * that small delays there do not matter.
 */
#include "engine/assets/catalogue.h"
#include "engine/audio/audio_source.h"
#include "engine/time/time.h"
#include "tests/support/engine_test.h"
#include "tests/support/sound_capture.h"
#include "tests/support/wav.h"

namespace orvale {
namespace {

class AudioTest : public EngineTest {
protected:
    AudioTest() { MountFixtures("engine/audio/fixtures"); }

    /// The tone lasts a second, on the left alone, with peaks of 0.5.
    Ref<AudioSource> SpawnSource(std::string_view clip = "LeftTone.wav") {
        return Spawn(fmt::format(R"({{"name": "Speaker", "components": {{"AudioSource": {{"clip": "{}"}}}}}})", clip))
            ->GetComponent<AudioSource>();
    }
};

TEST_F(AudioTest, UnheardSoundsEndOnTimeWhateverTheTimeScale) {
    const auto source = SpawnSource();
    EXPECT_FLOAT_EQ(source->clip->Length(), 1);
    Time::SetScale(5);
    source->Play();
    // Fifteen frames make half a second, so the one-second tone ends on the thirtieth frame
    // played. The sixty paused frames add nothing, and a clock that followed the time scale of 5
    // would have ended it during the first fifteen.
    Step(15);
    source->Pause();
    Step(60);
    EXPECT_NEAR(source->Time(), 0.5f, 1e-4);
    source->UnPause();
    Step(14);
    EXPECT_TRUE(source->IsPlaying());
    Step();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0);
    EXPECT_FALSE(AudioOutput::Instance().IsHeard());
}

TEST_F(AudioTest, TheMixFollowsVolumesPausesAndEnds) {
    const SoundCapture sound;
    const auto source = SpawnSource();
    source->volume = 0.8f;
    // Volumes multiply along the group's path: the tone's peak of 0.5 * 0.8 for the source * 0.5 *
    // 0.5 for the groups = 0.1.
    source->outputGroup = AudioMixer{{{"Master", 0.5f}, {"Master/Se", 0.5f}}}.FindMatchingGroups("Se").at(0);
    source->Play();
    RunFor(0.5f);
    source->Pause();
    RunFor(0.5f);
    source->UnPause();
    RunFor(1);

    EXPECT_NEAR(sound.Peak(0.1, 0.5), 0.1, 0.01);
    EXPECT_LT(sound.Peak(0.1, 0.5, SoundCapture::Right), 0.005);
    EXPECT_LT(sound.Peak(0.6, 1), 1e-4);
    EXPECT_NEAR(sound.Peak(1.4, 1.5), 0.1, 0.01);
    EXPECT_LT(sound.Peak(1.6, 1.9), 1e-4);
}

TEST_F(AudioTest, ALoopJoinsSampleForSampleAndStopsWithItsObject) {
    const SoundCapture sound;
    const auto source = SpawnSource();
    source->loop = true;
    source->Play();
    RunFor(2.5f);
    source->Owner()->Destroy();
    RunFor(0.4f);

    // Samples of both channels alternate, so one second is the rate times the channel count.
    // Comparing 0.5 to 1.5 seconds with the second that follows covers both joins, where a gap or
    // overlap would shift the wave.
    constexpr size_t Second = AudioOutput::SampleRate * AudioOutput::Channels;
    for (size_t index = Second / 2; index < Second * 3 / 2; ++index) {
        ASSERT_NEAR(sound.samples[index], sound.samples[index + Second], 1e-4) << index;
    }
    EXPECT_GT(sound.Peak(2.4, 2.5), 0.4);
    EXPECT_LT(sound.Peak(2.6, 2.8), 1e-4);
}

TEST_F(AudioTest, AMonoSoundOfAnotherRateIsHeardOnBothSides) {
    WriteContent("Hum.wav", LevelWav(0.5f));
    const SoundCapture sound;
    SpawnSource("Hum.wav")->Play();
    RunFor(1);
    EXPECT_NEAR(sound.Peak(0.4, 0.5, SoundCapture::Left), 0.354, 0.01);
    EXPECT_NEAR(sound.Peak(0.4, 0.5, SoundCapture::Right), 0.354, 0.01);
    EXPECT_LT(sound.Peak(0.6, 0.9), 1e-4);
}

TEST_F(AudioTest, ABadSoundIsAnErrorThatNamesTheFile) {
    const std::string whole = Catalogue::Instance().Load<TextAsset>("LeftTone.wav")->text;
    // Cutting at the last "OggS" removes the final Ogg page and leaves the earlier ones whole, so
    // the file looks sound until its end is missed. The ffconcat text is a playlist that names
    // another file instead of holding sound.
    for (const std::string& bytes : {std::string(), std::string(5000, 'x'), whole.substr(0, 20),
                                     whole.substr(0, whole.size() - 1), whole.substr(0, whole.rfind("OggS")),
                                     LevelWav(0), std::string("ffconcat version 1.0\nfile LeftTone.opus\n")}) {
        WriteContent("Bad.opus", bytes);
        EXPECT_THAT([] { Catalogue::Instance().Load<AudioClip>("Bad.wav"); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr("Bad.wav")))
            << bytes.size();
    }
}

}  // namespace
}  // namespace orvale
