#include "framework/media/camera/scene_object_position_fitter.h"

#include "framework/media/camera/camera_manager.h"

namespace orvale {

void SceneObjectPositionFitter::Initialize() {
    _camera = CameraManager::Instance()->GetCamera("Main");
    RePositioning();
}

void SceneObjectPositionFitter::RePositioning() {
    if (!_stageOffsetAnker || !_stageRoot) return;
    const Vector3 anchor(_stageOffsetAnker->LocalToScreen({0, 0}), 0);
    _stageRoot->transform.position.y = _camera ? _camera->ScreenToWorldPoint(anchor).y : 0;
}

}  // namespace orvale
