#pragma once

#include "game/options/language_choice.h"
#include "game/options/option_content_base.h"

namespace orvale {

/// The language switcher that stands by itself on the title screen, whose entry drives it.
class OptionLocalizationController final : public OptionContentBase {
public:
    Task<> InitializeAsync(float deltaTime) override;

    /// Follows a language that was chosen elsewhere.
    Task<> UpdateAsync(float deltaTime) override;

    bool IsDirty() const override { return _language.DiffersFromSettings(); }

    /// Ignored while a popup is open.
    void OnChangeLanguage(bool isNext);

private:
    Ref<OptionStepper> _languageStepper;
    LanguageChoice _language;

    ORVALE_FIELDS(OptionLocalizationController, OptionContentBase, _languageStepper)
};

}  // namespace orvale
