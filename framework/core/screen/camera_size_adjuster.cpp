/*
 * Fits the camera to the screen once at the start, and can then tint the area that the base aspect
 * covers. Only screens narrower than the base aspect change the view; wider ones keep the base
 * size or angle and show more at the sides.
 */
#include "framework/core/screen/camera_size_adjuster.h"

#include "framework/core/screen/screen_tint.h"

namespace orvale {

void CameraSizeAdjuster::OnStart() {
    AdjustCameraSize();
    if (!_showBaseAspectArea) return;
    Owner()->AddComponent<ScreenTint>([this](ScreenTint& tint) {
        tint.viewportArea = GetBaseAspectViewportRect();
        tint.color = _baseAspectAreaColor;
        tint.sortingLayer = "Background";
    });
}

void CameraSizeAdjuster::AdjustCameraSize() {
    const float aspect = _camera->Aspect();
    const bool isNarrower = aspect < BaseAspect();
    if (_camera->orthographic) {
        // Keeps the visible width: with a base of 9:16 and size 5, an aspect of 0.45 gives 0.5625
        // * 5 / 0.45 = 6.25.
        _camera->orthographicSize = isNarrower ? BaseAspect() * _baseCameraSize / aspect : _baseCameraSize;
    } else {
        // An angle does not grow in proportion to the view, so its tangent is scaled instead: 60
        // degrees at aspect 0.45 becomes about 71.6.
        const float halfHeight = BaseAspect() * std::tan(glm::radians(_baseCameraFOV / 2)) / aspect;
        _camera->fieldOfView = isNarrower ? 2 * glm::degrees(std::atan(halfHeight)) : _baseCameraFOV;
    }
}

Rect CameraSizeAdjuster::GetBaseAspectViewportRect() const {
    // The side that fits takes the full 1 and the other shrinks: a screen of aspect 0.45 gives a
    // height of 0.8, centred from 0.1 to 0.9.
    const Vector2 size = _camera->Aspect() < BaseAspect() ? Vector2(1, Screen::Aspect / BaseAspect())
                                                          : Vector2(BaseAspect() / Screen::Aspect, 1);
    return Rect::Between((1.f - size) / 2.f, (1.f + size) / 2.f);
}

}  // namespace orvale
