#pragma once

#include <functional>

#include "framework/core/popups/base_popup_controller.h"
#include "framework/presentation/controls/button_ex.h"

namespace orvale {

/// A popup whose buttons act on release, and no longer once it has begun to close.
class ButtonPopup : public BasePopupController {
protected:
    void OnRelease(const Ref<ButtonEx>& button, std::function<void()> action);
    void CloseOnRelease(const Ref<ButtonEx>& button);

private:
    ORVALE_FIELDS(ButtonPopup, BasePopupController)
};

}  // namespace orvale
