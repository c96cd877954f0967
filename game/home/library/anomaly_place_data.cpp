/*
 * Runs one library tile: it loads the picture for a site and anomaly, switches between the blank
 * and the reported look, and opens the enlarged view.
 */
#include "game/home/library/anomaly_place_data.h"

#include "framework/core/assets/addressable_manager.h"
#include "framework/core/popups/popup_manager.h"
#include "framework/presentation/controls/button_ex_func.h"
#include "game/home/library/anomaly_place_view_popup_controller.h"

namespace orvale {

void AnomalyPlaceData::OnCreate() {
    ButtonExFunc::ObservePointerUpAddTo(_viewButton, [this] { OnView(); }, this);
}

Task<> AnomalyPlaceData::SetupAsync(int64_t groupId, int64_t anomalyId) {
    _groupId = groupId;
    _anomalyId = anomalyId;
    // Comes before the first co_await, so the caller can enable the tile right after the call
    // without having that undone when the load ends.
    SetEnableAnomaly(false);
    Owner()->name = std::to_string(anomalyId);

    const std::string ofGroup = StringEx::Replace(AnomalyImagePath, GroupIdReplaceTag, std::to_string(groupId));
    // For site 100001 and anomaly 7 the address ends in 100001/7.png.
    const std::string address = StringEx::Replace(ofGroup, AnomalyIdReplaceTag, std::to_string(anomalyId));
    const Asset<Sprite> picture = co_await AddressableManager::Instance().LoadAssetAsync<Sprite>(address);
    // The image may be gone by the time the load finishes.
    if (!_anomalyImage) co_return;
    _anomalyImage->sprite = picture;
    // An image without a picture would be a white sheet.
    _anomalyImage->SetEnabled(static_cast<bool>(picture));
}

void AnomalyPlaceData::SetEnableAnomaly(bool isEnable) {
    _viewButton->SetInteractable(isEnable);
    // Switches the object, while SetupAsync switches the image component. The two are independent,
    // so a late picture does not reveal a blank tile.
    _anomalyImage->Owner()->SetActive(isEnable);
    if (isEnable) return ShowAnomalyDescription(*_captionTextController, _anomalyId);
    _captionTextController->SetText(33003_text);
}

void AnomalyPlaceData::OnView() {
    const auto data = std::make_shared<AnomalyPlaceViewPopupReceptionData>();
    data->anomalyId = _anomalyId;
    data->scale = _viewScale;
    // Hands over the tile's own object, not a copy; the popup clones it.
    data->anomalyObject = _anomalyImage->Owner();
    PopupManager::Instance()->ShowPopup({.name = "AnomalyPlaceViewPopup",
                                         .key = "HomeAnomalyPlaceViewPopup",
                                         .popupOption = {.isStretch = true},
                                         .receptionData = data,
                                         .path = LibraryPopupFolder});
}

}  // namespace orvale
