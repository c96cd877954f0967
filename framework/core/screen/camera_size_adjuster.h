#pragma once

#include "engine/render/camera.h"
#include "framework/core/managers/custom_component.h"

namespace orvale {

/// Widens the view of the camera on its object, once, so that an area of the base aspect stays wholly in sight.
class CameraSizeAdjuster : public CustomComponent {
public:
    float BaseAspect() const { return static_cast<float>(_baseAspectRatio.x) / _baseAspectRatio.y; }
    void AdjustCameraSize();

    /// The centred band of the viewport that has the base aspect.
    Rect GetBaseAspectViewportRect() const;

private:
    void OnCreate() override { _camera = GetComponent<Camera>(); }
    void OnStart() override;

    Vector2Int _baseAspectRatio{9, 16};
    float _baseCameraSize = 5;
    float _baseCameraFOV = 60;

    /// Tints that band, as an aid to laying out a scene.
    bool _showBaseAspectArea = false;
    Color _baseAspectAreaColor{0, 1, 0, 0.3f};

    Ref<Camera> _camera;

    ORVALE_FIELDS(CameraSizeAdjuster, CustomComponent, _baseAspectRatio, _baseCameraSize, _baseCameraFOV,
                  _showBaseAspectArea, _baseAspectAreaColor)
};

}  // namespace orvale
