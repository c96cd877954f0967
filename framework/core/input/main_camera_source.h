#pragma once

#include "engine/base/ref.h"

namespace orvale {

class Camera;

/// The component that knows through which camera the player looks at the scene.
class MainCameraSource {
public:
    virtual Ref<Camera> MainCamera() const = 0;

protected:
    ~MainCameraSource() = default;
};

}  // namespace orvale
