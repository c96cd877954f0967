#include "engine/base/enum_names.h"
#include "framework/core/save/save_file.h"
#include "tests/game/frontend/screen_test.h"

namespace orvale {
namespace {

class HomeSceneTest : public ScreenTest {};

TEST_F(HomeSceneTest, EverySitesDescriptionStaysOnTheMonitorInEveryLanguage) {
    SaveFile::Instance().SetBool("LegacyPlayerMigration", true);
    Boot("HomeScene");
    ASSERT_TRUE(RunUntil([] { return CanPress("Play"); }));
    for (const LanguageType language : LocalizationManager::SupportedTypes) {
        LocalizationManager::Instance().SetLanguage(language);
        for (const char* site : {"Site100002", "Site100003", "Site100001"}) {
            PressButton(site);
            RunFor(1);
            for (const auto& shown : InspectUi().texts)
                EXPECT_FALSE(shown.overflows) << shown.text << " at " << site << " in " << EnumName(language);
        }
    }
}

}  // namespace
}  // namespace orvale
