/*
 * Holds the player's edits to the graphic settings apart from the saved ones until they are
 * applied. The controls change the copies, IsDirty compares these with the settings, and Edited
 * packs them into a record. The language is the exception: a step saves it at once, so it normally
 * never counts as an edit.
 */
#include "game/options/graphic_option_content.h"

#include "framework/core/assets/addressable_manager.h"
#include "game/common/options/option_manager.h"

namespace orvale {

Task<> GraphicOptionContent::InitializeAsync(float deltaTime) {
    co_await OptionContentBase::InitializeAsync(deltaTime);
    _brightnessStepper->Bind([this](bool isNext) { OnChangeBrightness(isNext); });
    _languageStepper->Bind([this](bool isNext) { OnChangeLanguage(isNext); });
    _swipeCheckBox->Setup(ButtonMode::PointerUp, OptionManager::Instance().GraphicOption().isSwipeInverted);
    _swipeCheckBox->onClicked.Subscribe(this, &GraphicOptionContent::OnChangeSwipeInverted);
    // Gives the steppers their first text and requests the first sample picture.
    Reset();
}

void GraphicOptionContent::Reset() {
    const GameOption::GraphicOption& settings = OptionManager::Instance().GraphicOption();
    SetBrightness(settings.brightnessLevel).Forget();
    _language.ShowSettings(*_languageStepper);
    _swipeCheckBox->SetChecked(settings.isSwipeInverted);
}

bool GraphicOptionContent::IsDirty() const {
    const GameOption::GraphicOption& settings = OptionManager::Instance().GraphicOption();
    return _brightnessLevel != settings.brightnessLevel || _language.DiffersFromSettings() ||
           _isSwipeInverted != settings.isSwipeInverted;
}

GameOption::GraphicOption GraphicOptionContent::Edited() const {
    GameOption::GraphicOption edited;
    edited.brightnessLevel = _brightnessLevel;
    edited.languageType = _language.Shown();
    edited.isSwipeInverted = _isSwipeInverted;
    return edited;
}

Task<> GraphicOptionContent::SetBrightness(int level) {
    _brightnessLevel = level;
    _brightnessStepper->Show(std::to_string(level));

    // Each level's picture is kept once loaded, so stepping back to it needs no second load.
    if (!_samples.contains(level)) {
        std::string address(BrightnessSampleImageAddress);
        // For level 3 the tag becomes "3", and the address ends in BrightnessSample_3.png.
        address.replace(address.find(BrightnessLevelReplacementTag), BrightnessLevelReplacementTag.size(),
                        std::to_string(level));
        _samples[level] = co_await AddressableManager::Instance().LoadAssetAsync<Sprite>(address);
    }

    // Meanwhile the player may have stepped on, or left.
    if (level == _brightnessLevel && _brightnessSampleImage) _brightnessSampleImage->sprite = _samples[level];
}

void GraphicOptionContent::OnChangeBrightness(bool isNext) {
    constexpr int Max = OptionManager::MaxBrightnessLevel;
    // Levels run from 1 to Max. Were Max 10, next from 10 gives (10 + 0 + 10) % 10 + 1 = 1, and
    // back from 1 gives (1 - 2 + 10) % 10 + 1 = 10. Adding Max keeps the left side of % from going
    // negative.
    SetBrightness((_brightnessLevel + (isNext ? 0 : -2) + Max) % Max + 1).Forget();
}

}  // namespace orvale
