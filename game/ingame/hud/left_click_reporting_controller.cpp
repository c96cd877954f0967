/*
 * Places the report marker and shows it while the camera on screen is the one the report belongs
 * to. Starting and resetting both change the remembered location and apply it at once; the late
 * update applies it again, so switching cameras hides or reveals the marker.
 */
#include "game/ingame/hud/left_click_reporting_controller.h"

#include "game/ingame/hud/in_game_ui_manager.h"

namespace orvale {

void LeftClickReportingController::Setup(Ref<CameraViewController> cameraViewController) {
    _cameraViewController = cameraViewController;
    Reset();
}

void LeftClickReportingController::ReportingStart(Vector2 position, int locationIndex) {
    _currentLocationIndex = locationIndex;
    _imageRectTransform->SetAnchoredPosition(InGameUIManager::Instance()->GetUIPosition(position + _offset));
    FollowCamera();
}

void LeftClickReportingController::Reset() {
    _currentLocationIndex = NoLocation;
    FollowCamera();
}

void LeftClickReportingController::FollowCamera() {
    // Before Setup there is no camera controller, and the marker stays hidden.
    const bool isOnScreen = _cameraViewController && _cameraViewController->LocationIndex() == _currentLocationIndex;
    _imageRectTransform->Owner()->SetActive(isOnScreen);
}

}  // namespace orvale
