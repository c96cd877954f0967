#include "engine/scene/scene_loading.h"
#include "tests/game/game_test.h"
#include "tests/support/render_test.h"

namespace orvale {
namespace {

struct ShowcaseTest : GameTest {
    TestScreen screen;
};

/// A lit sprite, a film, a post effect, a button, a list and text in six scripts, all from one scene file.
TEST_F(ShowcaseTest, LooksLikeItsReference) {
    MountFixtures("play/fixtures/showcase");
    Await(LoadScene(SceneAddress("Showcase")));
    Click({480, 108});

    // The film's orb rests in the middle for the whole of its second second.
    RunFor(1.4f);
    EXPECT_TRUE(LooksLike(screen.Capture({960, 540}), "showcase"));
}

}  // namespace
}  // namespace orvale
