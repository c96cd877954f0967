#pragma once

#include "framework/core/settings/language_type.h"
#include "game/options/option_stepper.h"

namespace orvale {

/// The language that a stepper shows, by its own name for itself. Unlike any other setting it needs no apply: a player
/// who cannot read the screen could not find that button.
class LanguageChoice {
public:
    LanguageType Shown() const { return _shown; }
    bool DiffersFromSettings() const;

    void ShowSettings(OptionStepper& stepper);

    /// Switches the game to the neighbouring language, and puts that in the save.
    void Step(OptionStepper& stepper, bool isNext);

private:
    LanguageType _shown = LanguageType::Ja;
};

}  // namespace orvale
