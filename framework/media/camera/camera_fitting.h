#pragma once

#include "framework/media/camera/base_camera_component.h"

namespace orvale {

/// Sizes an orthographic camera, on its first frame, so that the whole design area can be seen.
class CameraOrthographicSizeController final : public BaseCameraComponent {
    static constexpr float HeightDivisor = 2;

    void OnStart() override;

    float _baseWidth = 1920;
    float _baseHeight = 1080;
    float _pixelsPerUnit = 100;

    ORVALE_FIELDS(CameraOrthographicSizeController, BaseCameraComponent, _baseWidth, _baseHeight, _pixelsPerUnit)
};

/// Widens a perspective camera's view, when it is created, so that a narrow screen keeps the design's width in sight.
class CameraPerspectiveFOVController final : public BaseCameraComponent {
    static constexpr float HalfAngleFactor = 0.5f;
    static constexpr float HeightMultiplier = 2;

    void OnCreate() override;

    float _baseWidth = 1920;
    float _baseHeight = 1080;

    /// Vertical, in degrees.
    float _baseFOV = 60;

    ORVALE_FIELDS(CameraPerspectiveFOVController, BaseCameraComponent, _baseWidth, _baseHeight, _baseFOV)
};

}  // namespace orvale
