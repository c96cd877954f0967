/*
 * Drives the debug panel with simulated keys, presses and frames, and checks what it lists, when
 * it opens and which input it keeps from the game. A container with three entries goes into the
 * shared registry, and the tests read the panel's shown items back to find texts and places to
 * press. The flag that allows opening is read through a callback, so a test can change it between
 * frames.
 */
#include "engine/panel/debug_panel.h"

#include "engine/input/input.h"
#include "engine/panel/option_registry.h"
#include "engine/time/phase.h"
#include "tests/support/engine_test.h"

namespace orvale {
namespace {

/// A button, a count that is shown read-only, and a number that can be edited.
class Counter final : public OptionContainer {
public:
    // The entries stand out of order, category 2 before 1 and priority 1 before 0, so a panel that
    // did not sort them would fail the order test.
    std::vector<OptionEntry> Entries() override {
        return {
            {"2_Counting", "Count", 1, "Count", OptionEntry::Value{.get = [this] { return OptionValue(shownCount); }}},
            {"2_Counting", "Add one", 0, "Add", [this] { ++presses; }},
            {"1_Step", "Step", 0, "Step",
             OptionEntry::Value{.get = [this] { return OptionValue(step); },
                                .set = [this](const OptionValue& value) { step = std::get<int>(value); }}},
        };
    }

    int presses = 0;
    int shownCount = 0;
    int step = 0;
};

class DebugPanelTest : public EngineTest {
protected:
    DebugPanelTest() {
        OptionRegistry::Instance().AddOptionContainer(counter);
        panel.mayOpen = [this] { return mayOpen; };
    }

    // Gives the first item with exactly this text, or null. The pointer leads into the panel's
    // list, which closing empties, so a place needed later is copied out first.
    const DebugPanel::ShownItem* Shown(std::string_view text) const {
        for (const auto& item : panel.ShownItems()) {
            if (item.text == text) return &item;
        }
        return nullptr;
    }

    std::shared_ptr<Counter> counter = std::make_shared<Counter>();
    DebugPanel& panel = DebugPanel::Instance();
    bool mayOpen = false;
};

TEST_F(DebugPanelTest, OpensByItsKeyOnlyWhenAllowedAndClosesOnceNoLonger) {
    PressKey(Key::F12);
    Step(2);
    EXPECT_FALSE(panel.IsOpen());

    mayOpen = true;
    PressKey(Key::F12);
    Step(2);
    EXPECT_TRUE(panel.IsOpen());
    ASSERT_NE(Shown("Add one"), nullptr);
    EXPECT_EQ(Shown("Add one")->missingGlyphs, "");

    mayOpen = false;
    Step();
    EXPECT_FALSE(panel.IsOpen());
    EXPECT_TRUE(panel.ShownItems().empty());
}

TEST_F(DebugPanelTest, ListsByCategoryAndPriorityAndTakesThePressesOnIt) {
    mayOpen = true;
    PressKey(Key::F12);
    Step(2);
    std::vector<std::string> order;
    for (const auto& item : panel.ShownItems()) order.push_back(item.text);
    // Category 1_Step sorts first and shows without its prefix, then come its entry's name and
    // value. In Counting, Add one with priority 0 precedes Count with 1.
    EXPECT_THAT(order, testing::ElementsAre("Step", "Step", "0", "Counting", "Add one", "Count", "0"));

    const Vector2 button = Shown("Add one")->rect.Center();
    bool gameSawPress = false;
    auto watch =
        OnPhase(Phase::Update).Subscribe([&] { gameSawPress |= Input::Instance().WentDown(PointerButton::Left); });
    Click(button);
    Step(3);
    EXPECT_EQ(counter->presses, 1);
    EXPECT_FALSE(gameSawPress);

    // The key that closes it is the panel's too; the pointer is the game's again away from the window.
    PressKey(Key::F12);
    Step(2);
    Click(button);
    Step(3);
    EXPECT_EQ(counter->presses, 1);
    EXPECT_TRUE(gameSawPress);
}

TEST_F(DebugPanelTest, ReadsAValueAgainOnlyWhenItsNameIsRaised) {
    mayOpen = true;
    PressKey(Key::F12);
    Step(2);
    counter->shownCount = 7;
    Step();
    // Count sorts last, so the last item is its value; it still reads 0 because nothing was raised
    // for the 7.
    EXPECT_EQ(panel.ShownItems().back().text, "0");

    counter->PropertyChanged.Raise("Count");
    Step();
    EXPECT_EQ(panel.ShownItems().back().text, "7");

    // Whatever changed while it was closed shows when it opens again.
    PressKey(Key::F12);
    counter->shownCount = 8;
    PressKey(Key::F12);
    Step();
    EXPECT_EQ(panel.ShownItems().back().text, "8");
}

TEST_F(DebugPanelTest, AHoldThatBeganOnThePanelStaysHiddenAfterItCloses) {
    mayOpen = true;
    PressKey(Key::F12);
    Step(2);
    Press(Shown("Add one")->rect.Center());
    PressKey(Key::F12);
    ASSERT_FALSE(panel.IsOpen());

    bool gameSawDown = false;
    bool gameSawUp = false;
    auto watch = OnPhase(Phase::Update).Subscribe([&] {
        gameSawDown |= Input::Instance().IsDown(PointerButton::Left);
        gameSawUp |= Input::Instance().WentUp(PointerButton::Left);
    });
    Release();
    Step();
    EXPECT_FALSE(gameSawDown || gameSawUp);
    // A fresh press away from the button reaches the game, so only the hold begun on the panel was
    // hidden.
    Press({1800, 100});
    EXPECT_TRUE(gameSawDown);
    EXPECT_EQ(counter->presses, 0);
}

}  // namespace
}  // namespace orvale
