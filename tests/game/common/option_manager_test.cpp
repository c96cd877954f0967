/*
 * Checks how options travel between the save, the option manager and what the player sees or
 * hears. A test writes the save directly or hands over an edited tab with SetContent(), then looks
 * at the manager's values, the shown language or the audio. Setup() reads the save the first time,
 * while a later change to the save needs Reload() or a restart to be noticed.
 */
#include "game/common/options/option_manager.h"

#include "framework/core/save/save_file.h"
#include "framework/media/audio/audio_manager.h"
#include "framework/presentation/localization/localization_manager.h"
#include "tests/game/game_test.h"

namespace orvale {
namespace {

// Stands in for the sound page of the options screen. The tag is settable because it decides
// whether SetContent() takes the values.
struct SoundTab final : IOptionContent, IOptionEditor<GameOption::SoundOption> {
    std::string tag;
    GameOption::SoundOption values;

    std::string ContentTag() const override { return tag; }
    GameOption::SoundOption Edited() const override { return values; }
};

class OptionManagerTest : public GameTest {
protected:
    static OptionManager& Options() { return OptionManager::Instance(); }
    static LanguageType ShownLanguage() { return LocalizationManager::Instance().CurrentLanguage; }
};

TEST_F(OptionManagerTest, BrightnessIsClampedButStoredAsItIs) {
    // The level is held to 1 to 10 and scaled to 255, halves rounding up: 3 gives 76.5, so 77, and
    // -4 counts as 1, so 25.5 becomes 26.
    const std::pair<int, int> cases[] = {{-4, 26}, {2, 51}, {3, 77}, {4, 102}, {6, 153}, {8, 204}, {9, 230}, {11, 255}};
    for (const auto& [stored, brightness] : cases) {
        SaveFile::Instance().SetInt("GameOption_BrightnessLevel", stored);
        Options().Reload();
        EXPECT_EQ(Options().Brightness(), brightness) << stored;
        EXPECT_EQ(Options().GraphicOption().brightnessLevel, stored);
    }
}

TEST_F(OptionManagerTest, SavedSettingsComeBackAndDeletingThemRestoresTheDefaults) {
    Await(Options().Setup());
    SoundTab tab;
    tab.values.sfxVolume = 80;
    // Sound values under another page's tag must be ignored, which leaves the default of 50.
    tab.tag = "GraphicOption";
    Options().SetContent(tab);
    EXPECT_EQ(Options().SoundOption().sfxVolume, 50);

    tab.tag = "SoundOption";
    Options().SetContent(tab);
    Options().OnlySaveApplyLanguageType(LanguageType::Th);
    EXPECT_EQ(ShownLanguage(), LanguageType::Th);
    Options().Save();

    Restart();
    Await(Options().Setup());
    EXPECT_EQ(SaveFile::Instance().GetString("GameOption_SFXVolume"), "80");
    EXPECT_EQ(Options().SoundOption().sfxVolume, 80);
    EXPECT_EQ(ShownLanguage(), LanguageType::Th);

    SaveFile::Instance().DeleteAll();
    Await(Options().Setup());
    // A repeated Setup() does not go back to the emptied save. Reload() does, and finds the
    // defaults.
    EXPECT_EQ(ShownLanguage(), LanguageType::Th);
    Options().Reload();
    EXPECT_EQ(ShownLanguage(), LanguageType::Ja);
    EXPECT_EQ(Options().Brightness(), 128);
}

TEST_F(OptionManagerTest, ASavedLanguageThatIsNotSupportedLoadsAsJapanese) {
    for (const int stored : {5, 99, -1}) {
        SaveFile::Instance().SetInt("GameOption_LanguageType", stored);
        EXPECT_EQ(OptionManager::Load().graphicOption.languageType, LanguageType::Ja);
    }
}

TEST_F(OptionManagerTest, ApplyingTellsListenersAndCommitsPreviewedVolumes) {
    const auto audio = AudioManager::Instance();
    Await(audio->Setup());
    Await(Options().Setup());
    audio->SetPreviewMasterVolume(0.2f);
    ASSERT_TRUE(RunUntil([&] { return audio->IsAnyVolumePreview(); }));

    // Declared before the subscription that refers to it, so that it outlives it. Starting at 0,
    // it can become 50 only through the notification.
    int heard = 0;
    const auto subscription =
        Options().OnSoundApplyNotification.Subscribe([&](const auto& sound) { heard = sound.masterVolume; });
    Options().Apply();
    EXPECT_EQ(heard, 50);
    EXPECT_TRUE(RunUntil([&] { return !audio->IsAnyVolumePreview(); }));
}

}  // namespace
}  // namespace orvale
