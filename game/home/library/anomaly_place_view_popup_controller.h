#pragma once

#include "framework/presentation/text/text_controller.h"
#include "game/widgets/popups/button_popup.h"

namespace orvale {

/// Where the templates of the library's two popups are.
inline constexpr const char* LibraryPopupFolder = "Assets/AddressableAssets/Prefab/Popup";

struct AnomalyPlaceViewPopupReceptionData : PopupReceptionDataBase {
    int64_t anomalyId = 0;
    float scale = 1;

    /// The tile's picture, which is copied.
    Ref<SceneObject> anomalyObject;
};

/// One picture of the library, enlarged.
class AnomalyPlaceViewPopupController final : public ButtonPopup {
public:
    static constexpr std::string_view AnomalyIdTag = "%_anomaly_id_%";

private:
    std::string PauseTag() const override { return "HomeMenuPopup"; }
    void Setup() override;

    Ref<SceneObject> _container;
    Ref<TextController> _captionTextController;
    Ref<ButtonEx> _closeButton;

    ORVALE_FIELDS(AnomalyPlaceViewPopupController, ButtonPopup, _container, _captionTextController, _closeButton)
};

/// An anomaly's id is also that of its description; one without a description shows none.
void ShowAnomalyDescription(TextController& text, int64_t anomalyId);

}  // namespace orvale
