#include "framework/media/camera/camera_fitting.h"

#include <cmath>

#include "engine/render/camera.h"
#include "framework/core/screen/screen_size_manager.h"

namespace orvale {

void CameraOrthographicSizeController::OnStart() {
    const Ref<Camera> camera = GetComponent<Camera>();
    if (!camera || !camera->orthographic) return;
    const float aspect = ScreenSizeManager::Instance().CurrentScreenData().AspectRatio();
    const float baseAspect = _baseWidth / _baseHeight;
    const float baseSize = _baseHeight / HeightDivisor / _pixelsPerUnit;
    camera->orthographicSize = aspect >= baseAspect ? baseSize : baseSize * baseAspect / aspect;
}

void CameraPerspectiveFOVController::OnCreate() {
    const Ref<Camera> camera = GetComponent<Camera>();
    if (!camera || camera->orthographic) return;
    const float baseAspect = _baseWidth / _baseHeight;
    const float halfWidth = baseAspect * std::tan(glm::radians(_baseFOV * HalfAngleFactor));
    const bool isWideEnough = ScreenSizeManager::Instance().CurrentScreenData().AspectRatio() >= baseAspect;
    camera->fieldOfView =
        isWideEnough ? _baseFOV : glm::degrees(HeightMultiplier * std::atan(halfWidth / camera->Aspect()));
}

}  // namespace orvale
