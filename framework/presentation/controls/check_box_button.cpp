/*
 * Keeps a checked flag, shows it through a mark object and flips it on the chosen button event.
 */
#include "framework/presentation/controls/check_box_button.h"

#include "framework/core/objects/scene_object_ex.h"
#include "framework/presentation/controls/button_ex_func.h"

namespace orvale {

void CheckBoxButton::Setup(ButtonMode buttonMode, bool isInitialCheck) {
    if (_isSetup) return;
    Show(isInitialCheck);
    ButtonExFunc::ObserveEventAddTo(_button, buttonMode, [this] { SetChecked(!_isChecked); }, this);
    // Set last, so that a Setup that throws for an unsupported mode can be called again.
    _isSetup = true;
}

void CheckBoxButton::SetChecked(bool isChecked) {
    Show(isChecked);
    onClicked.Raise(isChecked);
}

void CheckBoxButton::Show(bool isChecked) {
    _isChecked = isChecked;
    SetActiveSafe(_checkImageObject, isChecked);
}

}  // namespace orvale
