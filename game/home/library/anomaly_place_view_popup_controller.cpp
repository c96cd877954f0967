/*
 * Shows a copy of a tile's picture at the requested scale, with the caption that the tile uses
 * too.
 */
#include "game/home/library/anomaly_place_view_popup_controller.h"

#include "framework/core/text/string_ex.h"
#include "framework/presentation/localization/localization_manager.h"

namespace orvale {

void AnomalyPlaceViewPopupController::Setup() {
    CloseOnRelease(_closeButton);

    const auto data = GetReceptionData<AnomalyPlaceViewPopupReceptionData>();
    // The close button is already connected, so a popup without data or picture can still be
    // closed.
    if (!data || !data->anomalyObject) return;
    _container->name = StringEx::Replace(_container->name, AnomalyIdTag, std::to_string(data->anomalyId));
    data->anomalyObject->Clone(_container);
    _container->transform.scale = Vector3(data->scale);
    ShowAnomalyDescription(*_captionTextController, data->anomalyId);
}

void ShowAnomalyDescription(TextController& text, int64_t anomalyId) {
    // Clearing removes any earlier caption from the text.
    if (!LocalizationManager::Instance().HasText(TextId(anomalyId))) return text.Clear();
    text.SetText(TextId(anomalyId));
}

}  // namespace orvale
