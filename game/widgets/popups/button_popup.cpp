/*
 * Wraps a button's action in a check of the popup's closing flag.
 */
#include "game/widgets/popups/button_popup.h"

#include "framework/presentation/controls/button_ex_func.h"

namespace orvale {

void ButtonPopup::OnRelease(const Ref<ButtonEx>& button, std::function<void()> action) {
    // The flag is read at each release, so a second press during the close does nothing.
    const auto whileOpen = [this, action = std::move(action)] {
        if (!GetPopupData()->isClosing) action();
    };
    ButtonExFunc::ObservePointerUpAddTo(button, whileOpen, this);
}

void ButtonPopup::CloseOnRelease(const Ref<ButtonEx>& button) {
    OnRelease(button, [this] { ClosePopup(); });
}

}  // namespace orvale
