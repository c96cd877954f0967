/*
 * Steps through the supported languages in a ring, has OptionManager save and apply the neighbour,
 * then reads the setting back to show it.
 */
#include "game/options/language_choice.h"

#include <algorithm>

#include "framework/presentation/localization/localization_manager.h"
#include "game/common/options/option_manager.h"

namespace orvale {

bool LanguageChoice::DiffersFromSettings() const {
    return _shown != OptionManager::Instance().GraphicOption().languageType;
}

void LanguageChoice::ShowSettings(OptionStepper& stepper) {
    _shown = OptionManager::Instance().GraphicOption().languageType;
    stepper.Show(LocalizationManager::ConvertLanguageName(_shown));
}

void LanguageChoice::Step(OptionStepper& stepper, bool isNext) {
    const auto& languages = LocalizationManager::SupportedTypes;
    const auto count = std::ssize(languages);
    // A language missing from the list is found at count, which the remainder turns into 0, the
    // first one.
    const auto index = (std::ranges::find(languages, _shown) - languages.begin()) % count;

    // Back from index 0 of 5 gives (5 + 0 - 1) % 5 = 4.
    OptionManager::Instance().OnlySaveApplyLanguageType(languages.at((count + index + (isNext ? 1 : -1)) % count));
    ShowSettings(stepper);
}

}  // namespace orvale
