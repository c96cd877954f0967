/*
 * Carries the settings between the save, the copy in `_settings` and the systems that act on them.
 * `Reload` fills the copy from the save and runs the apply actions, while `SetContent` changes
 * only the copy, so an edit needs `Apply` to take effect and `Save` to last. What is in force,
 * such as `_brightnessLevel`, is held apart from the copy and changes only on applying.
 */
#include "game/common/options/option_manager.h"

#include "engine/maths/scalar.h"
#include "framework/core/save/save_file.h"
#include "framework/media/audio/audio_manager.h"
#include "framework/presentation/localization/localization_manager.h"

namespace orvale {
namespace {

// Gives "GameOption_BrightnessLevel". Changing a name cuts the setting off from values saved under
// the old key.
const std::string BrightnessKey = GameOption::GetKey("BrightnessLevel");
const std::string LanguageKey = GameOption::GetKey("LanguageType");
const std::string SwipeKey = GameOption::GetKey("IsSwipeInverted");

// Shared by `Load` and `Save`, so that a volume is read and written under the same key. A new
// volume needs a row here to be kept.
constexpr std::pair<std::string_view, int GameOption::SoundOption::*> Volumes[] = {
    {"MasterVolume", &GameOption::SoundOption::masterVolume},
    {"MusicVolume", &GameOption::SoundOption::musicVolume},
    {"AmbienceVolume", &GameOption::SoundOption::ambienceVolume},
    {"SFXVolume", &GameOption::SoundOption::sfxVolume},
    {"UIVolume", &GameOption::SoundOption::uiVolume},
};

// Casts across from one interface to the other, which works because the content is polymorphic.
// Both the editor type and the tag must match, otherwise the result is empty.
template <class Group>
std::optional<Group> EditedIn(const IOptionContent& content, std::string_view tag) {
    const auto* editor = dynamic_cast<const IOptionEditor<Group>*>(&content);
    return editor && content.ContentTag() == tag ? std::optional(editor->Edited()) : std::nullopt;
}

}  // namespace

Task<> OptionManager::Setup() {
    if (_isSetupComplete) co_return;

    // Both actions must be set before `Reload`, whose `Apply` runs only those in the list.
    SetApplyAction<GameOption::GraphicOption>(OptionType::Graphic, std::bind_front(&OptionManager::ApplyGraphic, this));
    SetApplyAction<GameOption::SoundOption>(OptionType::Sound, std::bind_front(&OptionManager::ApplySound, this));
    Reload();
    _isSetupComplete = true;
}

void OptionManager::Reload() {
    _settings = Load();
    // Sets the brightness even when the graphic action has been replaced or removed.
    SetupBrightness(_settings.graphicOption.brightnessLevel);
    Apply();
}

GameOption OptionManager::Load() {
    const SaveFile& save = SaveFile::Instance();
    GameOption loaded;
    // Binds every data member of `GameOption`, so adding a group there means changing this line
    // and the one in `Save`.
    auto& [graphic, sound] = loaded;

    graphic.brightnessLevel = save.GetInt(BrightnessKey, graphic.brightnessLevel);
    graphic.isSwipeInverted = save.GetBool(SwipeKey, graphic.isSwipeInverted);
    // The cast accepts any number, so the language is checked before it replaces the default.
    const auto language = static_cast<LanguageType>(save.GetInt(LanguageKey));
    if (LocalizationManager::IsSupportedLanguage(language)) graphic.languageType = language;

    for (const auto& [name, volume] : Volumes) sound.*volume = save.GetInt(GameOption::GetKey(name), sound.*volume);
    return loaded;
}

void OptionManager::Save() const {
    SaveFile& save = SaveFile::Instance();
    const auto& [graphic, sound] = _settings;

    save.SetInt(BrightnessKey, graphic.brightnessLevel);
    save.SetInt(LanguageKey, static_cast<int>(graphic.languageType));
    save.SetBool(SwipeKey, graphic.isSwipeInverted);
    for (const auto& [name, volume] : Volumes) save.SetInt(GameOption::GetKey(name), sound.*volume);
    save.Save();
}

void OptionManager::Apply() const {
    // A copy, as an action may change the list.
    const auto actions = _applyActionList;
    // The group is looked up as each action's turn comes, so a later action sees changes that an
    // earlier one made to the settings.
    for (const auto& [kind, action] : actions) action(GetOption(kind));
}

void OptionManager::ApplyGraphic(const GameOption::GraphicOption& group) {
    ApplyBrightness(group.brightnessLevel);
    LocalizationManager::Instance().SetLanguage(group.languageType);
    _isSwipeInverted = group.isSwipeInverted;
}

void OptionManager::ApplySound(const GameOption::SoundOption& group) const {
    OnSoundApplyNotification.Raise(group);
    if (const auto audio = AudioManager::Instance(); audio->IsAnyVolumePreview()) audio->ApplyPreviewVolume();
}

void OptionManager::SetContent(const IOptionContent& content) {
    if (const auto graphic = EditedIn<GameOption::GraphicOption>(content, "GraphicOption")) {
        // Copied one by one, so that the window settings in `_settings` keep their values whatever
        // the tab returns.
        _settings.graphicOption.brightnessLevel = graphic->brightnessLevel;
        _settings.graphicOption.languageType = graphic->languageType;
        _settings.graphicOption.isSwipeInverted = graphic->isSwipeInverted;
    } else if (const auto sound = EditedIn<GameOption::SoundOption>(content, "SoundOption")) {
        _settings.soundOption = *sound;
    }
}

void OptionManager::OnlySaveApplyLanguageType(LanguageType languageType) {
    SetLanguageType(languageType);
    // Writes this one key, so other edits not yet saved stay out of the save.
    SaveFile::Instance().SetInt(LanguageKey, static_cast<int>(languageType));
    LocalizationManager::Instance().SetLanguage(languageType);
}

// The reference points into the live settings, not to a copy, and shows later changes.
const GameOption::OptionBase& OptionManager::GetOption(OptionType type) const {
    if (type == OptionType::Graphic) return GraphicOption();
    if (type == OptionType::Sound) return SoundOption();
    throw std::out_of_range("type is out of range: " + std::to_string(static_cast<int>(type)));
}

void OptionManager::ApplyBrightness(int level) {
    _brightnessLevel = std::clamp(level, 1, MaxBrightnessLevel);
}

int OptionManager::Brightness() const {
    // Rounds up: level 5 gives 127.5 and so 128, level 1 gives 26. The minimum keeps a rounding
    // error from passing 255.
    return std::min(CeilToInt(BrightnessPercent() * MaxBrightness), MaxBrightness);
}

}  // namespace orvale
