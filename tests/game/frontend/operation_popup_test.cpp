/*
 * Opens each of the two guide popups on the empty desk and checks its scroll position, pause state
 * and legibility before closing it.
 */
#include "engine/scene/world.h"
#include "engine/ui/controls/scroll_view.h"
#include "framework/core/state/game_manager.h"
#include "tests/game/frontend/screen_test.h"

namespace orvale {
namespace {

using OperationPopupTest = ScreenTest;

TEST_F(OperationPopupTest, OpensAtTheTopOfOneGuidePausesNothingAndCloses) {
    BootDesk();
    for (const std::string name : {"OperationPopupVariantFirstTime", "OperationPopupNextTime"}) {
        Open(name);
        const auto page = FindComponent<ScrollView>();
        // A share below 1 means that the guide is longer than its page; otherwise a position of 1,
        // the top, would prove nothing.
        EXPECT_LT(page->VisibleShare(AxisY), 1);
        EXPECT_FLOAT_EQ(page->VerticalPosition(), 1);
        EXPECT_FALSE(GameManager::Instance().IsPause());
        ExpectLegibleInEveryLanguage();
        EXPECT_TRUE(Shows(LocalizationManager::Instance().GetText(34504_text)));

        PressButton("Close");
        EXPECT_TRUE(RunUntil([&] { return !IsOpen(name); }));
    }
}

}  // namespace
}  // namespace orvale
