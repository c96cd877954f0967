#pragma once

#include "engine/ui/ui_component.h"

namespace orvale {

class Painter;

/// Something that a canvas shows in an object's rectangle. Disabling it hides it.
class Graphic : public UiComponent {
public:
    Color color = Color::White;

    /// Multiplies all that it draws. It is for a control's hover and press, which so leave `color` alone.
    Color tint = Color::White;

    /// Whether the pointer stops here, however transparent it is.
    bool raycastTarget;

    virtual void Paint(Painter& painter) const = 0;

protected:
    explicit Graphic(bool isRaycastTarget) : raycastTarget(isRaycastTarget) {}

    void OnFieldsChanged() override {}

private:
    ORVALE_FIELDS(Graphic, UiComponent, color, tint, raycastTarget)
};

}  // namespace orvale
