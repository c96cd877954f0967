#pragma once

#include "engine/maths/vector.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/managers/custom_component.h"

namespace orvale {

/// A scene's place for a pointer icon of its own. The game leaves the pointer to the system, so this shows nothing.
class MouseIconController final : public CustomComponent {
public:
    void SetVisible(bool /*visible*/) {}
    Task<> UpdatePositionAsync() { return {}; }

private:
    Ref<SceneObject> _icon;
    Vector2 _offset{0};
    Ref<Canvas> _canvas;
    Ref<RectTransform> _iconTransform;

    ORVALE_FIELDS(MouseIconController, CustomComponent, _icon, _offset, _canvas, _iconTransform)
};

}  // namespace orvale
