#pragma once

#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"

namespace orvale {

/// When asked, lifts a scene's root to the height at which the main camera sees a UI anchor.
class SceneObjectPositionFitter final : public Component {
public:
    /// Finds the main camera, and then fits.
    void Initialize();
    void RePositioning();

private:
    Ref<RectTransform> _stageOffsetAnker;
    Ref<SceneObject> _stageRoot;
    Ref<Camera> _camera;

    ORVALE_FIELDS(SceneObjectPositionFitter, Component, _stageOffsetAnker, _stageRoot)
};

}  // namespace orvale
