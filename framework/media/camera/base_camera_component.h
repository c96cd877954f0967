#pragma once

#include "engine/scene/component.h"

namespace orvale {

/// A component on a camera's object that the `CameraManager` hands out by the camera's tag.
class BaseCameraComponent : public Component {
    ORVALE_FIELDS(BaseCameraComponent, Component)
};

}  // namespace orvale
