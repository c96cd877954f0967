#pragma once

#include "engine/scene/mould.h"
#include "engine/ui/graphics/polyline.h"
#include "framework/core/managers/custom_component.h"

namespace orvale {

/// Lets the player draw free-hand in a rectangle: every press there starts a line, and lines stay.
class UIAreaLineDrawer final : public CustomComponent {
public:
    Task<> UpdateAsync(float deltaTime) override;

    bool IsAnyLine = false;

private:
    void StartLine();
    void Extend(Vector2 point);

    Ref<RectTransform> _drawArea;

    /// Its space must be that of the area's parent.
    Ref<SceneObject> _lineParent;

    /// An object with a `Polyline`.
    Asset<Mould> _lineMould;
    float _minDistance = 5;

    Ref<Polyline> _currentRenderer;

    ORVALE_FIELDS(UIAreaLineDrawer, CustomComponent, _drawArea, _lineParent, _lineMould, _minDistance)
};

}  // namespace orvale
