/*
 * Builds one entry per enabled camera and keeps two camera numbers and two help flags, one pair
 * for each player. A setter stores its value and then redraws that player's marks on all entries,
 * so a mark leaves its old camera in the same pass that puts it on the new one.
 */
#include "game/coop/hud/partner_location_controller.h"

#include "game/anomaly/tables/in_game_master_manager.h"

namespace orvale {

Task<> PartnerLocationController::InitializeAsync(float /*deltaTime*/) {
    _partnerLocationDataList.clear();
    const auto& locations = InGameMasterManager::Instance().CameraLocationMaster;
    if (locations && _partnerLocationTemplate) {
        for (const CameraLocation& location : locations->CurrentDatas) {
            if (!location.isEnable) continue;
            // Until the partner's camera is known, the first enabled one stands for it: if camera
            // 1 is disabled and 2 and 3 are enabled, 2 is marked. A camera already reported is
            // kept.
            if (_peerLocationIndex < 0) _peerLocationIndex = location.locationIndex;
            const auto entry = _partnerLocationTemplate->Instantiate(Owner())->GetComponent<PartnerLocationData>();
            entry->Setup(location.locationIndex);
            _partnerLocationDataList.push_back(entry);
        }
    }
    // Applies whatever was set before the entries existed, since Setup leaves both marks off.
    UpdateAllUserInfo();
    UpdateAllPartnerInfo();
    return {};
}

void PartnerLocationController::UpdateAllUserInfo() {
    for (const auto& entry : _partnerLocationDataList) {
        const bool isActive = entry->CameraNumber() == _userLocationIndex;
        // Help shows only on the entry the player watches, so a call follows its player from
        // camera to camera.
        entry->UpdateUserInfo(isActive, isActive && _isUserHelp);
    }
}

void PartnerLocationController::UpdateAllPartnerInfo() {
    for (const auto& entry : _partnerLocationDataList) {
        const bool isActive = entry->CameraNumber() == _peerLocationIndex;
        entry->UpdatePartnerInfo(isActive, isActive && _isPeerHelp);
    }
}

Ref<PartnerLocationData> PartnerLocationController::FindLocationData(int locationIndex) const {
    const auto found = std::ranges::find(_partnerLocationDataList, locationIndex, &PartnerLocationData::CameraNumber);
    // Null when no entry has that number, as with -1 or a disabled camera; the effects are then
    // skipped.
    return found == _partnerLocationDataList.end() ? nullptr : *found;
}

void PartnerLocationController::PlayUserHelpEffect() const {
    if (const auto entry = FindLocationData(_userLocationIndex)) entry->PlayUserHelpEffect();
}

void PartnerLocationController::PlayPeerHelpEffect() const {
    if (const auto entry = FindLocationData(_peerLocationIndex)) entry->PlayPartnerHelpEffect();
}

void PartnerLocationController::OnUserLocationChanged(int locationIndex) {
    _userLocationIndex = locationIndex;
    UpdateAllUserInfo();
}

void PartnerLocationController::OnPeerLocationChanged(int locationIndex) {
    _peerLocationIndex = locationIndex;
    UpdateAllPartnerInfo();
}

void PartnerLocationController::SetUserHelp(bool isHelp) {
    _isUserHelp = isHelp;
    UpdateAllUserInfo();
}

void PartnerLocationController::SetPeerHelp(bool isHelp) {
    _isPeerHelp = isHelp;
    UpdateAllPartnerInfo();
}

void PartnerLocationController::HidePeer() {
    // Cleared with the camera, or the next known camera would show a call that is over.
    _isPeerHelp = false;
    _peerLocationIndex = -1;
    UpdateAllPartnerInfo();
}

}  // namespace orvale
