/*
 * Sets up the guide page by choosing its form, wiring the back button and scrolling to the top.
 */
#include "game/frontend/guide/operation_popup.h"

#include "framework/core/objects/scene_object_ex.h"
#include "framework/presentation/controls/button_ex_func.h"
#include "framework/presentation/controls/scroll_to_top.h"

namespace orvale {

void OperationPopup::Setup() {
    SetActiveSafe(_smartphoneOperation, true);
    SetActiveSafe(_pcOperation, false);
    ButtonExFunc::ObservePointerUpAddTo(_backButton, [this] { ClosePopup(); }, this);
    // Not awaited; the destroy token ties it to the popup's life.
    ScrollToTopAsync(_scrollRect, DestroyToken()).Forget();
}

}  // namespace orvale
