/*
 * Works the options screen by clicks and drags, and checks which settings act at once, which wait
 * for Apply and which are dropped on leaving. `OpenOptions` shows one variant of the popup, and
 * the helpers then find its parts by path, so they need it open. What was kept is read back
 * through `OptionManager::Load` and `SavedVolume` rather than from the screen. The last tests boot
 * the option scene by itself or call its entry's number conversion directly.
 */
#include "engine/scene/world.h"
#include "engine/system/url_opener.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/save/save_file.h"
#include "framework/media/audio/audio_manager.h"
#include "game/common/options/option_manager.h"
#include "game/options/option_localization_controller.h"
#include "game/options/option_popup.h"
#include "game/options/option_scene_entry.h"
#include "game/widgets/scene_setup.h"
#include "tests/game/frontend/screen_test.h"

namespace orvale {
namespace {

class OptionScreenTest : public ScreenTest {
protected:
    OptionScreenTest() {
        BootDesk();
        Await(SceneSetup::SetupManagersAsync());
    }

    // The variant completes the mould's name, as in `OptionPopupVariantHome`, while the popup's
    // own name is `Options` for each of them. Both callbacks write to `calls`, so a test can check
    // their order as well as their number.
    void OpenOptions(const std::string& variant = "Home") {
        const auto data = std::make_shared<OptionPopupReceptionData>();
        data->onApplyAction = [this] { calls += "apply "; };
        data->onBackAction = [this] { calls += "back "; };
        PopupManager::Instance()->ShowPopup("OptionPopupVariant" + variant, "Options", {.isStretch = true}, data);
        ASSERT_TRUE(RunUntil([] { return IsOpen("Options"); }));
        RunFor(0.5f);
    }

    void GoBack() {
        PressButton("OptionBack");
        ASSERT_TRUE(RunUntil([] { return !IsOpen("Options"); }));
        Step(3);
    }

    // Paths start at the object that owns the `OptionController`, so `Music/Handle` is the handle
    // in the row `Music`.
    static Ref<SceneObject> Part(std::string_view path) {
        return FindComponent<OptionController>()->Owner()->Find(path);
    }
    static Rect Place(std::string_view path) { return RectTransform::Of(Part(path))->ScreenRect(); }
    static bool CanApply() { return Part("Apply")->GetComponent<ButtonEx>()->IsInteractable(); }

    void Tap(std::string_view path, int times = 1) {
        for (int tap = 0; tap < times; ++tap) {
            Click(Place(path).Center());
            RunFor(0.2f);
        }
    }

    /// Drags the slider to its right end, and keeps hold of it.
    void TurnUp(const std::string& row) {
        // Taken once, before the press: the handle moves with the drag, so both distances are
        // measured from where it began.
        const Vector2 handle = Place(row + "/Handle").Center();
        Press(handle);
        for (const float distance : {50.f, 500.f}) MoveTo(handle + Vector2(distance, 0));
        Step(5);
    }

    // A volume that was never saved reads as 0.5, so that value in a test stands for one that
    // Apply has not changed.
    static float SavedVolume(AudioKind kind, std::string_view subCategory) {
        return SaveFile::Instance().GetFloat(AudioManager::GetVolumeSaveKey(kind, subCategory), 0.5f);
    }

    std::string calls;
};

TEST_F(OptionScreenTest, BrightnessWrapsAndCountsOnlyOnceApplied) {
    OpenOptions();
    EXPECT_FALSE(CanApply());
    // The level starts at 5, and five steps down go 4, 3, 2, 1 and then round to 10. Until Apply,
    // the manager still answers 5.
    Tap("Brightness/Previous", 5);
    Tap("InvertSwipe");
    EXPECT_EQ(OptionManager::Instance().BrightnessLevel(), 5);

    Tap("Apply");
    EXPECT_EQ(OptionManager::Instance().BrightnessLevel(), 10);
    EXPECT_TRUE(OptionManager::Load().graphicOption.isSwipeInverted);
    EXPECT_FALSE(CanApply());

    // From 10 the next level wraps to 1. Only the label shows it: going back without Apply leaves
    // 10 saved, and `calls` holds a single "apply".
    Tap("Brightness/Next");
    EXPECT_EQ(Part("Brightness/Value")->GetComponent<TextController>()->CurrentText(), "1");
    GoBack();
    EXPECT_EQ(OptionManager::Load().graphicOption.brightnessLevel, 10);
    EXPECT_EQ(calls, "apply back ");
}

TEST_F(OptionScreenTest, ALanguageNeedsNoApplyAndTheTitlesSwitcherFollowsIt) {
    const auto switcher = Spawn(R"({"mould": "Assets/Mould/Options/LanguageSwitcher.mould"})")
                              ->GetComponent<OptionLocalizationController>();
    Await(switcher->InitializeAsync(0));

    OpenOptions("Title");
    Tap("Language/Previous", 2);
    EXPECT_TRUE(Shows("แบบไทย") && Shows("ความสว่าง"));
    EXPECT_FALSE(CanApply());
    // This call leaves the saved language at Thai, as the check after `GoBack` shows. The same
    // call moves on to `Idn` once `UpdateAsync` has run.
    switcher->OnChangeLanguage(true);
    GoBack();
    EXPECT_EQ(OptionManager::Load().graphicOption.languageType, LanguageType::Th);

    Await(switcher->UpdateAsync(0));
    switcher->OnChangeLanguage(true);
    EXPECT_EQ(LocalizationManager::Instance().CurrentLanguage, LanguageType::Idn);
}

TEST_F(OptionScreenTest, AVolumeIsHeardAtOnceAndKeptOnlyByApply) {
    const auto audio = AudioManager::Instance();
    const auto turnMusicUp = [&] {
        OpenOptions("InGame");
        Tap("SoundTab");
        TurnUp("Music");
        Release();
        // The music slider also governs the `Location` category of the sound effects, so that one
        // must be in preview too.
        EXPECT_TRUE(audio->IsVolumePreview(AudioKind::Se, "Location"));
    };

    turnMusicUp();
    GoBack();
    EXPECT_FALSE(audio->IsAnyVolumePreview());

    turnMusicUp();
    // Closes the popup without its back button; the preview must end on this way out as well.
    PopupManager::Instance()->HidePopup("Options");
    RunFor(1);
    EXPECT_FALSE(audio->IsAnyVolumePreview());
    EXPECT_EQ(SavedVolume(AudioKind::Bgm, "Bgm"), 0.5f);

    turnMusicUp();
    Tap("Apply");
    GoBack();
    // The options keep 0 to 100 where the audio save keeps a fraction, so 100 here is 1 below.
    // `SFX` belongs to another slider and stays at 0.5.
    EXPECT_EQ(OptionManager::Load().soundOption.musicVolume, 100);
    EXPECT_EQ(SavedVolume(AudioKind::Bgm, "Bgm"), 1);
    EXPECT_EQ(SavedVolume(AudioKind::Se, "Location"), 1);
    EXPECT_EQ(SavedVolume(AudioKind::Se, "SFX"), 0.5f);
}

TEST_F(OptionScreenTest, ASampleSoundsOnlyWhileItsSliderIsHeld) {
    const auto audio = AudioManager::Instance();
    const auto sample = Await(audio->GetAudioData(AudioKind::Se, AudioLoadType::Key, "AnomalyMusicBox"));
    OpenOptions("MultiInGame");
    Tap("SoundTab");
    TurnUp("Effects");
    // The sample does not start at once, so it is waited for. The tap further down relies on the
    // same delay.
    EXPECT_TRUE(RunUntil([&] { return audio->IsPlaying(sample); }));
    Release();
    EXPECT_FALSE(audio->IsPlaying(sample));

    Tap("Effects/Handle");
    EXPECT_FALSE(audio->IsPlaying(sample)) << "a tap ends before its sample has started";
}

TEST_F(OptionScreenTest, TheArrowFollowsTheTabsAndTheCreditsOpenAtTheirTop) {
    OpenOptions("MultiHome");
    Tap("CreditTab");
    const auto credits = Part("Credits")->GetComponent<ScrollView>();
    // Scrolls away from the top, which is 1; otherwise the last check would pass even if opening
    // the tab reset nothing.
    credits->SetVerticalPosition(0);

    Tap("PrivacyTab", 2);
    EXPECT_NEAR(Place("Arrow").Center().y, Place("PrivacyTab").Center().y, 1);
    Tap("OpenPolicy");
    // `ElementsAre` with one matcher demands exactly one opened address, so tapping the tab twice
    // must open none.
    EXPECT_THAT(UrlOpener::Instance().Opened(), testing::ElementsAre(testing::EndsWith("/privacypolicy")));

    Tap("CreditTab");
    EXPECT_EQ(credits->VerticalPosition(), 1);
}

using OptionSceneTest = ScreenTest;

TEST_F(OptionSceneTest, BackLeadsToTheTitleAndMayBeTriedAgain) {
    // A scene that cannot be parsed makes the first attempt fail. Once the log shows the failure,
    // the file is mended and the same button must work.
    WriteContent("Assets/Scenes/TitleScene.tableau", "broken");
    Boot("OptionScene");
    PressButton("OptionBack");
    ASSERT_TRUE(RunUntil([&] { return log.Count("シーン遷移失敗(OnBackAction): ") > 0; }));

    WriteContent("Assets/Scenes/TitleScene.tableau", R"({"objects": []})");
    RunFor(0.2f);
    PressButton("OptionBack");
    EXPECT_TRUE(RunUntil([] { return static_cast<bool>(World::Instance().FindScene("TitleScene")); }));
}

// Hyphens are skipped and each pair of hex digits is a byte, the lowest first: `00-01` is 0 + 1 *
// 256. An odd last digit is dropped, so `ff7` is 255. Sixteen bytes of `ff` give 2^128 - 1, more
// than any 64-bit integer holds.
TEST_F(OptionSceneTest, AGuidIsReadAsALittleEndianNumber) {
    for (const auto& [guid, number] :
         {std::pair{"", ""},
          {"00-01", "256"},
          {"ff7", "255"},
          {"ffffffff-ffff-ffff-ffff-ffffffffffff", "340282366920938463463374607431768211455"}})
        EXPECT_EQ(OptionSceneEntry::ConvertToNumericString(guid), number);
}

}  // namespace
}  // namespace orvale
