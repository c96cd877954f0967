#pragma once

#include "framework/core/popups/base_popup_controller.h"

namespace orvale {

/// The last thing that a player who turns the oath down sees: one of two pictures, at even odds.
class WrittenOathEndGamePopup final : public BasePopupController {
public:
    /// Shows this popup in place of `page` for a second, and ends the application.
    static Task<> ShowAndQuitAsync(Ref<SceneObject> page);

private:
    void Setup() override;

    Ref<SceneObject> _image1Object;
    Ref<SceneObject> _image2Object;

    ORVALE_FIELDS(WrittenOathEndGamePopup, BasePopupController, _image1Object, _image2Object)
};

}  // namespace orvale
