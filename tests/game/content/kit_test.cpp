/*
 * Boots pages of a gallery fixture and inspects the laid-out interface for text that overflows or
 * lacks glyphs, in each supported language. Show() must come first, since it mounts the fixture
 * and sets up the localization that the language loop switches.
 */
#include "engine/ui/pointer/inspection.h"
#include "framework/core/popups/popup_manager.h"
#include "framework/presentation/localization/localization_manager.h"
#include "tests/game/game_test.h"

namespace orvale {
namespace {

class KitTest : public GameTest {
protected:
    void Show(std::string_view page) {
        MountFixtures("game/content/gallery");
        Boot(page);
        Await(LocalizationManager::Instance().SetupAsync());
        RunFor(0.5f);
    }

    void ExpectLegibleInEveryLanguage() {
        for (const LanguageType language : LocalizationManager::SupportedTypes) {
            LocalizationManager::Instance().SetLanguage(language);
            // The step lets the texts be laid out again in the new language before they are
            // inspected. The last language stays set afterwards.
            Step();
            const auto texts = InspectUi().texts;
            // Without a single text the loop below would pass having checked nothing.
            EXPECT_FALSE(texts.empty());
            for (const auto& shown : texts) EXPECT_FALSE(shown.overflows || !shown.missingGlyphs.empty()) << shown.text;
        }
    }
};

class KitPageTest : public KitTest, public testing::WithParamInterface<std::string> {};

TEST_P(KitPageTest, IsLegibleInEveryLanguage) {
    Show(GetParam());
    ExpectLegibleInEveryLanguage();
}

INSTANTIATE_TEST_SUITE_P(Gallery, KitPageTest, testing::Values("Controls", "Paperwork", "Dialogs"),
                         [](const auto& page) { return page.param; });

TEST_F(KitTest, TheFrameworksPopupsOpenOverTheScreenAndClose) {
    Show("Controls");
    const size_t controlsBefore = InspectUi().controls.size();
    // With no controls on the page, a popup without buttons could not be told from no popup at
    // all.
    ASSERT_GT(controlsBefore, 0);
    const auto popups = PopupManager::Instance();

    for (const auto& [name, buttons] :
         {std::pair<std::string, size_t>{"AppVersionUpdatePopup", 1}, {"DisconnectedPopup", 0}}) {
        popups->ShowPopup(name);
        ASSERT_TRUE(RunUntil([&] { return popups->IsAnyShowing(); }));
        RunFor(0.5f);
        // The count is of the popup's own buttons alone, so the page's controls must be out of
        // reach while it is open.
        EXPECT_EQ(InspectUi().controls.size(), buttons);
        ExpectLegibleInEveryLanguage();

        popups->HidePopup(name);
        RunFor(0.5f);
        EXPECT_EQ(InspectUi().controls.size(), controlsBefore);
    }
}

}  // namespace
}  // namespace orvale
