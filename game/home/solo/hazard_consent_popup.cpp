/*
 * Keeps the consent button disabled until the box is ticked, then runs the caller's action on
 * consent and closes; cancelling closes without running it.
 */
#include "game/home/solo/hazard_consent_popup.h"

namespace orvale {

void HazardConsentPopup::Setup() {
    _agreeCheckBoxButton->Setup(ButtonMode::PointerUp, false);
    _agreeCheckBoxButton->onClicked.Subscribe(this, [this](bool isAgree) { _consentButton->SetInteractable(isAgree); });
    _consentButton->SetInteractable(false);
    OnRelease(_consentButton, [this] { OnConsent(); });
    CloseOnRelease(_cancelButton);
}

void HazardConsentPopup::OnConsent() {
    const auto data = GetReceptionData<HazardConsentPopupReceptionData>();
    // Without reception data or an action, consenting only closes the popup.
    if (data && data->consentAction) data->consentAction();
    ClosePopup();
}

}  // namespace orvale
