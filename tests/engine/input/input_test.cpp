/*
 * Posts raw input events and steps the engine to see what a frame makes of them. Events wait in
 * the Input singleton until a Step, and the state read afterwards belongs to that frame. Changes
 * that would hide one another are spread over several frames, while typing is handed over as an
 * ordered list.
 */
#include "engine/input/input.h"

#include "tests/support/engine_test.h"

namespace orvale {
namespace {

using enum PointerButton;

struct InputTest : EngineTest {
    void Post(std::initializer_list<InputEvent> events) {
        for (const InputEvent& event : events) input.Post(event);
    }

    Input& input = Input::Instance();
};

TEST_F(InputTest, FlickShorterThanAFrameIsSeenStepByStep) {
    // Five events become four frames: the move and the press together give Began, then come Moved
    // and Ended, and the pointer's leaving waits for the fourth.
    Post({PointerMoved{{10, 20}}, ButtonChanged{Left, true}, PointerMoved{{300, 20}}, ButtonChanged{Left, false},
          PointerLeft{}});

    const Touch expected[] = {
        {{10, 20}, TouchPhase::Began}, {{300, 20}, TouchPhase::Moved}, {{300, 20}, TouchPhase::Ended}};
    for (const Touch& touch : expected) {
        Step();
        ASSERT_TRUE(input.FirstTouch());
        EXPECT_EQ(input.FirstTouch()->position, touch.position);
        EXPECT_EQ(input.FirstTouch()->phase, touch.phase);
        EXPECT_EQ(input.WentUp(Left), touch.phase == TouchPhase::Ended);
        EXPECT_TRUE(input.HasPointer());
    }
    Step();
    EXPECT_FALSE(input.FirstTouch());
    EXPECT_FALSE(input.HasPointer());
}

TEST_F(InputTest, RepeatsTypeButDoNotGoDownAgain) {
    Post({KeyChanged{Key::Backspace, true}});
    Step();
    EXPECT_TRUE(input.WentDown(Key::Backspace));

    // No release came between, so this counts as a repeat: it adds to Typing without another
    // WentDown.
    Post({KeyChanged{Key::Backspace, true}});
    Step();
    EXPECT_FALSE(input.WentDown(Key::Backspace));
    EXPECT_EQ(input.Typing().size(), 1u);
}

TEST_F(InputTest, TypingKeepsItsOrderAndItsModifiers) {
    Post({TextComposed{"に"}});
    Step();
    EXPECT_EQ(input.Composition(), "に");

    Post({TextTyped{"日"}, KeyChanged{Key::Control, true}, KeyChanged{Key::V, true}, KeyChanged{Key::Control, false}});
    Step();
    ASSERT_EQ(input.Typing().size(), 3u);
    EXPECT_EQ(std::get<TextTyped>(input.Typing()[0]).text, "日");
    // Control's release is posted behind V, so the stroke has to carry the modifier as it was when
    // V went down.
    EXPECT_TRUE(std::get<KeyStroke>(input.Typing()[2]).withControl);
    EXPECT_EQ(input.Composition(), "");
    EXPECT_EQ(ParseEnum<Key>("Alt"), Key::Alt);
}

}  // namespace
}  // namespace orvale
