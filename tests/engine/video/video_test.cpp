/*
 * Plays short films on a clock that the tests step, and checks picture, sound and end events, then
 * the frame reader and feed beneath the player. The fixture mounts the films and spawns the camera
 * that players draw on; SpawnPlayer also counts reached ends, and Shown reads the middle of a
 * fresh capture. Because film time moves with Step and RunFor, colours and tones can be expected
 * at exact moments; one test swaps in a real clock instead.
 */
#include <algorithm>
#include <thread>

#include "engine/assets/catalogue.h"
#include "engine/video/private/frame_feed.h"
#include "engine/video/video_player.h"
#include "tests/support/render_test.h"
#include "tests/support/sound_capture.h"

namespace orvale {
namespace {

/// Colours.mp4 shows each of these for a second, with a white top left corner, and has a tone from its second second.
constexpr Color Red{1, 0, 0}, Murk = Color::FromBytes(0x18, 0x28, 0x20), Blue{0, 0, 1};

class VideoTest : public RenderTest {
protected:
    VideoTest() {
        MountFixtures("engine/video/fixtures");
        Spawn(R"({"name": "Camera", "tag": "MainCamera", "components": {"Camera": {}}})");
    }

    Ref<VideoPlayer> SpawnPlayer(std::string_view clip = "Colours.mp4") {
        const auto player = Spawn(fmt::format(R"({{"name": "Film", "components": {{"AudioSource": {{"volume": 0.5}},
            "VideoPlayer": {{"clip": "{}", "renderMode": "Camera", "audioSource": "."}}}}}})",
                                              clip))
                                ->GetComponent<VideoPlayer>();
        player->loopPointReached.Subscribe(player, [this] { ++ends; });
        return player;
    }

    // Capturing also counts as looking: a film nobody sees decodes no further, so this call brings
    // its picture up to date.
    Color Shown() { return screen.Capture().At(240, 135); }
    static std::string Bytes(const std::string& address) {
        return Catalogue::Instance().Load<TextAsset>(address)->text;
    }

    int ends = 0;
};

TEST_F(VideoTest, PlaysPausesAndEndsWithItsSound) {
    const SoundCapture sound;
    const auto player = SpawnPlayer();
    EXPECT_DOUBLE_EQ(player->Length(), 3);
    player->Play();
    // Thirty frames make a second: after 29 the film is still red, and the next one brings the
    // second colour.
    Step(29);
    EXPECT_TRUE(IsNear(Shown(), Red));
    EXPECT_TRUE(IsNear(screen.Capture().At(20, 20), Color::White));
    Step();
    EXPECT_TRUE(IsNear(Shown(), Murk, 0.005f));

    RunFor(0.5f);
    player->Pause();
    RunFor(1);
    EXPECT_TRUE(IsNear(Shown(), Murk));
    player->Play();
    RunFor(2);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_TRUE(IsNear(Shown(), Blue));

    // The pause from 1.5 to 2.5 shifts the film by a second: the tone that begins at 1 is heard
    // until 1.5, then from 2.5 to the end of the film at 4.
    EXPECT_LT(sound.Peak(0, 0.9), 0.01);
    EXPECT_NEAR(sound.Peak(1.1, 1.4), 0.25, 0.05);
    EXPECT_LT(sound.Peak(1.6, 2.4), 0.01);
    EXPECT_NEAR(sound.Peak(2.6, 2.9), 0.25, 0.05);
    EXPECT_LT(sound.Peak(4.1, 4.4), 0.01);
}

TEST_F(VideoTest, LoopsUnseenAndSeeks) {
    const auto player = SpawnPlayer();
    const auto texture = MakeAsset<RenderTexture>(Vector2Int(1920, 1080));
    player->SetTargetTexture(texture);
    player->isLooping = true;
    player->Play();
    RunFor(8.5f);
    // 8.5 seconds hold two runs of 3 and 2.5 of the third, which is blue.
    EXPECT_EQ(ends, 2);
    // Unseen, it holds its first frame and decodes no further.
    const Texture::Contents& unseen = texture->Stored();
    // Has to be read before Shown, whose capture makes the film decode.
    EXPECT_TRUE(IsNear(Picture{unseen.size, unseen.pixels}.At(unseen.size.x / 2, unseen.size.y / 2), Red));
    EXPECT_TRUE(IsNear(Shown(), Blue));
    player->SetTime(1.2);
    EXPECT_TRUE(IsNear(Shown(), Murk));

    player->loopPointReached.Subscribe(player.Get(), &VideoPlayer::Stop);
    // From 1.2 the end comes after 1.8 seconds; without Stop another would follow within the 6.
    RunFor(6);
    EXPECT_EQ(ends, 3);
    EXPECT_FALSE(player->IsPrepared());
}

TEST_F(VideoTest, APreparedFilmHoldsItsFirstFrameWithItsAlpha) {
    const auto player = SpawnPlayer("Veil.webm");
    int completions = 0;
    player->prepareCompleted.Subscribe(player, [&] { ++completions; });
    player->Prepare();
    RunFor(2);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(player->Time(), 0);
    EXPECT_TRUE(IsNear(Shown(), {0.5f, 0.5f, 0.5f}));
}

TEST_F(VideoTest, UnderARealClockTheFeedCatchesUpWithoutBeingWaitedFor) {
    Provide(std::make_shared<Clock>());
    FrameFeed feed(Catalogue::Instance().Load<VideoClip>("Colours.mp4")->File());
    for (const double seconds : {0.0, 2.5, 0.5}) {
        std::optional<FilmFrame> frame;
        // Take may give an earlier frame or none while decoding lags, so it is asked again; three
        // tries must do, even for the jump back from 2.5 to 0.5.
        for (int attempt = 0; attempt < 3 && !(frame && frame->span.Holds(seconds)); ++attempt) {
            while (!feed.IsReady()) std::this_thread::yield();
            frame = feed.Take(seconds);
        }
        EXPECT_TRUE(IsNear(frame.value().picture.At(32, 18), seconds > 2 ? Blue : Red)) << seconds;
    }
}

TEST_F(VideoTest, AFramesChangedRowsAreAllThatSetsItApartFromTheFrameBefore) {
    const auto file = Catalogue::Instance().Load<VideoClip>("Colours.mp4")->File();
    FrameReader reader(file);
    std::optional<Picture> last;
    int same = 0;
    // In order, then back to a frame seeked to.
    for (double seconds = 0; seconds < 3.5;) {
        // Once at 3 seconds the reader goes back to 1.5, one last time: the step at the end of the
        // loop then sets 4 and ends it.
        FilmFrame frame = reader.Read(seconds < 3 ? seconds : 1.5);
        if (last) {
            ASSERT_TRUE(frame.changed);
            const auto rowBytes = static_cast<size_t>(frame.picture.size.x) * Picture::Channels;
            const int height = frame.picture.size.y;
            // Spans count from the top, pixels from the bottom: of 36 rows, a span from 0 to 4
            // starts at stored row 32.
            for (const RowSpan& rows : *frame.changed) {
                // Its rows run from the bottom.
                const auto from = static_cast<std::ptrdiff_t>((height - rows.bottom) * rowBytes);
                std::copy_n(frame.picture.pixels.begin() + from, (rows.bottom - rows.top) * rowBytes,
                            last->pixels.begin() + from);
            }
            EXPECT_EQ(last->pixels, frame.picture.pixels) << seconds;
            same += frame.changed->empty();
        } else {
            EXPECT_FALSE(frame.changed);
        }
        last = std::move(frame.picture);
        seconds = seconds < 3 ? frame.span.end : 4;
    }
    // Each colour stands still for a second.
    EXPECT_GT(same, 10);

    // What the feed gives is counted from what it gave before, not from a frame decoded and passed over.
    FrameFeed feed(file);
    const std::optional<FilmFrame> first = feed.Take(0);
    EXPECT_FALSE(first.value().changed);
    EXPECT_TRUE(feed.Take(first->span.end).value().changed);
    // The jump passes over frames, so there are no changed rows to go by and the whole picture has
    // to be taken.
    EXPECT_FALSE(feed.Take(2.5).value().changed);
}

TEST_F(VideoTest, ABadFilmIsAnErrorThatNamesTheFile) {
    const std::string mp4 = Bytes("Colours.mp4"), webm = Bytes("Veil.webm");
    for (const std::string& bytes : {std::string(), std::string(5000, 'x'), mp4.substr(0, 300),
                                     mp4.substr(0, mp4.size() * 3 / 4), webm.substr(0, webm.size() * 2 / 3)}) {
        WriteContent("Bad.mp4", bytes);
        EXPECT_THAT([] { Catalogue::Instance().Load<VideoClip>("Bad.mp4"); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr("Bad.mp4")))
            << bytes.size();
    }

    // Keeps the length and what stands before the media data, the index included, so the film
    // loads and fails only when frames are decoded.
    const size_t frames = mp4.find("mdat") + 4;
    WriteContent("Garbled.mp4", mp4.substr(0, frames) + std::string(mp4.size() - frames, 'x'));
    SpawnPlayer("Garbled.mp4")->Play();
    for (int second = 0; second < 4; ++second) {
        RunFor(1);
        Shown();
    }
    // Four looks at undecodable frames, yet one log entry, and the film still runs to its end.
    EXPECT_EQ(log.Count("Garbled.mp4"), 1);
    EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace orvale
