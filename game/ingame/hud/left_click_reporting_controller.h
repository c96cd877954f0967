#pragma once

#include "engine/ui/rect_transform.h"
#include "framework/core/managers/custom_component.h"
#include "game/ingame/view/camera_view_controller.h"

namespace orvale {

/// The report marker: it stands on the reported spot until the report ends, and shows only on that spot's camera.
class LeftClickReportingController final : public CustomComponent {
public:
    void Setup(Ref<CameraViewController> cameraViewController);

    void ReportingStart(Vector2 position) { ReportingStart(position, _cameraViewController->LocationIndex()); }
    void ReportingStart(Vector2 position, int locationIndex);
    void ReportingEnd() { Reset(); }
    void Reset();

private:
    static constexpr int NoLocation = -1;

    void OnLateUpdate() override { FollowCamera(); }
    void FollowCamera();

    Ref<RectTransform> _imageRectTransform;
    Vector2 _offset{0};

    Ref<CameraViewController> _cameraViewController;
    int _currentLocationIndex = NoLocation;

    ORVALE_FIELDS(LeftClickReportingController, CustomComponent, _imageRectTransform, _offset)
};

}  // namespace orvale
