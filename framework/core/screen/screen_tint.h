#pragma once

#include "engine/render/drawable.h"
#include "engine/system/screen.h"

namespace orvale {

/// Lays a colour over a part of what the cameras drew.
class ScreenTint : public Drawable {
public:
    DrawSpace Space() const override { return DrawSpace::Overlay; }

    void Draw(DrawList& list) override {
        Mesh quad;
        quad.AddQuad(Rect::Between(viewportArea.Min() * Screen::Size(), viewportArea.Max() * Screen::Size()));
        list.Add(quad, Matrix(1), {.tint = color});
    }

    Rect viewportArea;
    Color color;

    ORVALE_FIELDS(ScreenTint, Drawable, viewportArea, color)
};

}  // namespace orvale
