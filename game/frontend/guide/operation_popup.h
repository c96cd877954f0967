#pragma once

#include "engine/ui/controls/scroll_view.h"
#include "framework/core/popups/base_popup_controller.h"
#include "framework/presentation/controls/button_ex.h"

namespace orvale {

/// A scrolling page on how the game is played. It serves every guide template, and pauses nothing.
/// Of a template's two forms it always shows the touch screen's, whose wording suits a mouse as well.
class OperationPopup final : public BasePopupController {
    void Setup() override;

    Ref<ScrollView> _scrollRect;
    Ref<ButtonEx> _backButton;
    Ref<SceneObject> _smartphoneOperation;
    Ref<SceneObject> _pcOperation;

    ORVALE_FIELDS(OperationPopup, BasePopupController, _scrollRect, _backButton, _smartphoneOperation, _pcOperation)
};

}  // namespace orvale
