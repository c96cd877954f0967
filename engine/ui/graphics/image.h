#pragma once

#include <optional>

#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace orvale {

/// Fills its rectangle with its colour, times a sprite or texture if it has one. A sprite with a border is sliced.
class Image final : public Graphic {
public:
    /// The way that the shown part grows with `fillAmount`; the last two start from the top.
    enum class Fill { Right, Left, Up, Down, Clockwise, Anticlockwise };
    BOOST_DESCRIBE_NESTED_ENUM(Fill, Right, Left, Up, Down, Clockwise, Anticlockwise)

    Image() : Graphic(/*isRaycastTarget=*/true) {}

    Asset<Sprite> sprite;

    /// Shown when there is no sprite: a render texture, say.
    Asset<Texture> texture;
    Rect uv{0, 0, 1, 1};
    Asset<Material> material;
    bool preserveAspect = false;

    /// Of the corners; half the size or more makes a disc.
    float radius = 0;

    /// The width of a line inside the edge. Without a colour of its own it is all that is drawn, in `color`.
    float border = 0;
    std::optional<Color> borderColor;

    Fill fill = Fill::Right;
    float fillAmount = 1;

    void Paint(Painter& painter) const override;

private:
    Rect Fitted(const Rect& rect) const;
    void AddBody(Painter& painter, const Rect& rect) const;
    void CutToFill(Painter& painter, const Rect& rect) const;

    ORVALE_FIELDS(Image, Graphic, sprite, texture, uv, material, preserveAspect, radius, border, borderColor, fill,
                  fillAmount)
};

}  // namespace orvale
