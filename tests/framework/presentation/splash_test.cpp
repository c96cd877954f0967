/*
 * Plays a splash of two pages and checks, at chosen moments, how opaque each page is and whether
 * music is playing. The fixture builds the pages from JSON, sets up the audio and initializes the
 * controller; a test then starts `PlayAsync`, lets time run or clicks, and awaits the end.
 */
#include "framework/media/audio/audio_manager.h"
#include "framework/media/components.h"
#include "framework/presentation/splash/splash_controller.h"
#include "tests/framework/presentation/presentation_test.h"

namespace orvale {
namespace {

class SplashTest : public PresentationTest {
protected:
    SplashTest() {
        RegisterMediaComponents();
        Await(AudioManager::Instance()->Setup());
        Await(splash->InitializeAsync(0));
    }

    float Alpha(std::string_view page) const { return canvas->Find(page)->GetComponent<CanvasGroup>()->alpha; }

    // This initializer runs after the base constructor, which it needs for the canvas and the
    // registered components, but before the body of `SplashTest()`. The null between the two pages
    // must not stop the sequence.
    Ref<SplashController> splash = Spawn(R"({"components": {"Image": {}, "ButtonEx": {},
        "SplashController": {"skipButton": ".", "splashElements": ["Logo", null, "Notice"]}
    }, "children": [
        {"name": "Logo", "components": {"CanvasGroup": {}, "SplashFadeElement": {
            "fadeInDuration": 2, "displayTime": 2, "fadeOutDuration": 1,
            "bgmPlayAudioData": {"kind": "Bgm", "accessKey": "TitleMusic"}, "bgmPlayDelayTime": 4}}},
        {"name": "Notice", "components": {"CanvasGroup": {}, "SplashFadeElement": {"splashFadeType": "FadeInOnly", "displayTime": 3}}}
    ]})",
                                         canvas)
                                       ->GetComponent<SplashController>();
};

TEST_F(SplashTest, PagesPlayInOrderAndTheirMusicGoesOn) {
    const Task<bool> playing = splash->PlayAsync();
    RunFor(1);
    // One second into a fade-in of two gives 1 / 2 = 0.5.
    EXPECT_NEAR(Alpha("Logo"), 0.5f, 0.05f);
    EXPECT_EQ(Alpha("Notice"), 0);

    EXPECT_TRUE(Await(playing));
    EXPECT_EQ(Alpha("Logo"), 0);
    // `FadeInOnly` has no fade-out, so the last page stays visible.
    EXPECT_EQ(Alpha("Notice"), 1);
    EXPECT_TRUE(AudioManager::Instance()->GetCurrentBgm());
}

TEST_F(SplashTest, ASkipEndsOneStepAndMusicThatIsNotDueNeverStarts) {
    const Task<bool> playing = splash->PlayAsync();
    Click(Middle);
    RunFor(1);
    // The click ended the fade-in alone: unskipped, the page would be at 0.5 by now, and it is
    // still displayed.
    EXPECT_EQ(Alpha("Logo"), 1);

    Click(Middle);
    RunFor(0.5f);
    // The second click cut the display time short, so half of the one-second fade-out has passed.
    EXPECT_NEAR(Alpha("Logo"), 0.5f, 0.15f);

    EXPECT_TRUE(Await(playing));
    // The first page ended after about two seconds, before its music was due at four. By now those
    // four seconds are over too, so a delay that outlived its page would show here.
    RunFor(1);
    EXPECT_FALSE(AudioManager::Instance()->GetCurrentBgm());
}

}  // namespace
}  // namespace orvale
