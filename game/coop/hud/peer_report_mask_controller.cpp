/*
 * Runs a countdown that Activate starts and UpdateAsync ends, and until then shows or hides the
 * mask and its text together, depending on the local camera.
 */
#include "game/coop/hud/peer_report_mask_controller.h"

#include "framework/core/objects/scene_object_ex.h"
#include "game/coop/hud/multi_world_anchor_ui.h"

namespace orvale {

Task<> PeerReportMaskController::InitializeAsync(float /*deltaTime*/) {
    if (_successTextController) _successTextController->Setup(true);
    Deactivate();
    return {};
}

Task<> PeerReportMaskController::UpdateAsync(float deltaTime) {
    if (!_isActive) return {};
    if ((_remainingTime -= deltaTime) <= 0) {
        Deactivate();
    } else {
        UpdateVisibility();
    }
    return {};
}

// A second call before the end replaces both the camera and the time left; the durations do not
// add up.
void PeerReportMaskController::Activate(int locationIndex, float duration) {
    _targetLocationIndex = locationIndex;
    _remainingTime = duration;
    _isActive = true;
    UpdateVisibility();
}

void PeerReportMaskController::Deactivate() {
    _isActive = false;
    _targetLocationIndex = -1;
    Show(false);
}

void PeerReportMaskController::UpdateVisibility() {
    // An index of 0 or less, such as the -1 of an idle mask, never shows.
    Show(_targetLocationIndex > 0 && MultiWorldAnchorUi::IsSameLocation(_targetLocationIndex));
}

void PeerReportMaskController::Show(bool isShown) {
    SetActiveSafe(_maskObject, isShown);
    if (_successTextController) _successTextController->SetEnable(isShown);
}

}  // namespace orvale
