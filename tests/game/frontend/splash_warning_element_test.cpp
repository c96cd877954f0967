/*
 * Plays a splash warning with one rattling letter, skips it and checks that both the task and the
 * rattling end.
 */
#include "game/frontend/splash/splash_warning_element.h"

#include "tests/game/game_test.h"

namespace orvale {
namespace {

using SplashWarningElementTest = GameTest;

TEST_F(SplashWarningElementTest, RattlesWhileShownAndNotAfterASkip) {
    const auto object = Spawn(R"({"components": {
        "Canvas": {}, "CanvasGroup": {}, "Text": {}, "TextController": {"rawText": "!"},
        "SplashWarningElement": {"warningTextController": ".", "maxRattlingChars": 1, "displayTime": 100}}})");
    const auto page = object->GetComponent<SplashWarningElement>();
    const auto isRattling = [&] { return object->GetComponent<Text>()->Pose(0).offset != Vector2(0); };
    Await(page->InitializeAsync(0));

    const Task<> play = page->PlayAsync();
    EXPECT_TRUE(RunUntil(isRattling));
    // With a display time of 100, the task can be done two frames later only because of the skip.
    page->Skip();
    Step(2);
    EXPECT_TRUE(play.IsDone());
    // Waits out the whole limit, so a single moved frame would fail it.
    EXPECT_FALSE(RunUntil(isRattling));
}

}  // namespace
}  // namespace orvale
