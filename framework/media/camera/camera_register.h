#pragma once

#include "framework/media/camera/camera_manager.h"

namespace orvale {

/// Makes its object's camera and camera components known to the `CameraManager`, from its first frame to its end.
class CameraRegister final : public BaseCameraComponent {
    void OnStart() override { RegisterCamera(); }
    void OnDestroy() override { UnregisterCamera(); }

    void RegisterCamera();
    void UnregisterCamera();

    /// Whether the camera also joins the main camera's overlay stack, and where; -1 is the end.
    bool _isAddStack = false;
    int _stackIndex = -1;

    /// Unset unless registered.
    Ref<CameraManager> _manager;
    CameraManager::Components _components;

    ORVALE_FIELDS(CameraRegister, BaseCameraComponent, _isAddStack, _stackIndex)
};

}  // namespace orvale
