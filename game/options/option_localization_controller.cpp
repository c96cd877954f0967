/*
 * Keeps a lone language stepper in line with the settings, and turns its presses into language
 * changes.
 */
#include "game/options/option_localization_controller.h"

#include "framework/core/popups/popup_manager.h"

namespace orvale {

Task<> OptionLocalizationController::InitializeAsync(float deltaTime) {
    co_await OptionContentBase::InitializeAsync(deltaTime);
    _language.ShowSettings(*_languageStepper);
    _languageStepper->Bind([this](bool isNext) { OnChangeLanguage(isNext); });
}

Task<> OptionLocalizationController::UpdateAsync(float /*deltaTime*/) {
    // Dirty here means that the stepper lags behind the settings, so the remedy is to show them
    // again, not to save.
    if (IsDirty()) _language.ShowSettings(*_languageStepper);
    return {};
}

void OptionLocalizationController::OnChangeLanguage(bool isNext) {
    if (!PopupManager::Instance()->IsAnyShowing()) _language.Step(*_languageStepper, isNext);
}

}  // namespace orvale
