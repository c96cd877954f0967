#pragma once

#include <functional>

#include "framework/presentation/controls/check_box_button.h"
#include "game/widgets/popups/button_popup.h"

namespace orvale {

struct HazardConsentPopupReceptionData : PopupReceptionDataBase {
    std::function<void()> consentAction;
};

/// The waiver before the most dangerous stage, which can be signed only while its box is ticked.
class HazardConsentPopup final : public ButtonPopup {
    std::string PauseTag() const override { return "HomeMenuPopup"; }
    void Setup() override;
    void OnConsent();

    Ref<CheckBoxButton> _agreeCheckBoxButton;
    Ref<ButtonEx> _consentButton;
    Ref<ButtonEx> _cancelButton;

    ORVALE_FIELDS(HazardConsentPopup, ButtonPopup, _agreeCheckBoxButton, _consentButton, _cancelButton)
};

}  // namespace orvale
