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

TEST_F(HomeSceneTest, ACompletionLetterThatCannotBeMadeIsSkippedAndTheHomeStaysUsable) {
    SaveFile& save = SaveFile::Instance();
    save.SetBool("LegacyPlayerMigration", true);
    save.SetBool("is_stage_release_100004", true);
    for (const int64_t site : {100001, 100002, 100003, 100004}) {
        save.SetInt("ClearStageIdKey_" + std::to_string(site * 10), 2);
    }
    WriteContent("Assets/Mould/UI/Popup/CompleteNormalPopup.mould", "damaged");
    Boot("HomeScene");
    EXPECT_TRUE(RunUntil([] { return CanPress("Play"); }));
    EXPECT_EQ(log.Take("Unhandled: The popup 'HomeCompletePopup' could not be shown: "), 1);
    EXPECT_FALSE(PopupManager::Instance()->IsAnyShowing());
}

}  // namespace
}  // namespace orvale
