/*
 * Builds the mesh of an image in the painter's scratch mesh and submits it, the body first and
 * then the border line, each cut down to the filled part before it goes out. The body is a sliced
 * sprite, a soft-edged box or a plain quad, depending on the sprite's border, the corner radius
 * and whether the painter is square on. Body and border share one snapped rectangle, so their
 * edges and their cuts coincide.
 */
#include "engine/ui/graphics/image.h"

#include "engine/ui/graphics/shapes.h"
#include "engine/ui/painter.h"

namespace orvale {
namespace {

constexpr float ScreenPixelsPerUnit = 100;

/// The most texels that any of the slices puts on one of the target's pixels, across or along; square on only.
float MostTexelsPerPixel(const Painter& painter, const Rect& rect, const Rect& inner, const Sprite& sprite) {
    // Per axis, since the painter may scale the two differently.
    const Vector2 pixelsPerPoint = (painter.ToPixels(rect.Max()) - painter.ToPixels(rect.Min())) / rect.Size();
    const Vector2 low(sprite.border.x, sprite.border.y), high(sprite.border.z, sprite.border.w);
    const Vector2 texels[] = {low, sprite.PixelSize() - low - high, high};
    const Vector2 points[] = {inner.Min() - rect.Min(), inner.Size(), rect.Max() - inner.Max()};
    float most = 0;
    for (int part = 0; part < 3; ++part) {
        const Vector2 pixels = points[part] * pixelsPerPoint;
        for (int axis = 0; axis < 2; ++axis) {
            // A slice with no length on the target would divide by zero and shows nothing anyway.
            if (pixels[axis] > 0) most = std::max(most, texels[part][axis] / pixels[axis]);
        }
    }
    return most;
}

/// The borders keep their size, unless the rectangle is too small for them. Slices that show nothing at this size
/// are left out, unless a material may draw even where the sprite is clear.
void AddSlicedSprite(Painter& painter, const Rect& rect, const Sprite& sprite, Color color, bool hasMaterial) {
    const Vector2 low(sprite.border.x, sprite.border.y), high(sprite.border.z, sprite.border.w);
    const Vector2 room = rect.Size() / glm::max(low + high, 1.f);
    // One scale for all four borders keeps the corners in proportion. Borders of 20 and 20 texels
    // at 100 pixels per unit in a width of 30 give min(0.75, 1), so each becomes 15 wide and the
    // middle closes to nothing instead of turning over.
    const float scale = std::min({room.x, room.y, ScreenPixelsPerUnit / sprite.pixelsPerUnit});
    const Rect uv = sprite.Uv();
    const Vector2 uvPerPixel = uv.Size() / sprite.PixelSize();
    const Rect inner = Rect::Between(rect.Min() + low * scale, rect.Max() - high * scale);
    // The texel count holds for a square-on view only, and an empty rectangle would make it divide
    // by zero.
    const bool canLeaveOut = !hasMaterial && painter.IsSquareOn() && !rect.IsEmpty();
    AddSliced(
        painter.Scratch(), rect, inner, uv, Rect::Between(uv.Min() + low * uvPerPixel, uv.Max() - high * uvPerPixel),
        color,
        canLeaveOut ? sprite.ShownSlices(MostTexelsPerPixel(painter, rect, inner, sprite)) : std::bitset<9>().set());
}

}  // namespace

void Image::Paint(Painter& painter) const {
    if (fillAmount <= 0 || !painter.CanShow(painter.LocalRect())) return;
    const Rect rect = painter.Snap(Fitted(painter.LocalRect()));

    // A border without its own colour takes over `color`, so the body is left out.
    if (color.a > 0 && (border <= 0 || borderColor)) {
        AddBody(painter, rect);
        CutToFill(painter, rect);
        painter.Submit(sprite ? sprite->texture : texture, material);
    }
    if (border > 0) {
        const float pixel = 1 / painter.Density();
        // A whole number of target pixels, and at least one, keeps the line even: at density 2 a
        // border of 0.8 is 1.6 pixels, rounded to 2, so 1 unit wide.
        const float width = std::max(1.f, std::round(border / pixel)) * pixel;
        AddBorder(painter.Scratch(), {rect, radius, pixel}, width, borderColor.value_or(color));
        CutToFill(painter, rect);
        painter.Submit();
    }
}

Rect Image::Fitted(const Rect& rect) const {
    const Vector2 shape = sprite ? sprite->PixelSize() : texture ? Vector2(texture->Size()) : Vector2(0);
    if (!preserveAspect || shape.x <= 0 || shape.y <= 0) return rect;
    // The smaller ratio makes the whole shape fit: 200 by 100 in a square of 100 gives 0.5, so 100
    // by 50 about the centre.
    const Vector2 half = shape * std::min(rect.width / shape.x, rect.height / shape.y) / 2.f;
    return Rect::Between(rect.Center() - half, rect.Center() + half);
}

void Image::AddBody(Painter& painter, const Rect& rect) const {
    const Rect shown = sprite ? sprite->Uv() : uv;
    if (sprite && sprite->border != Vector4(0)) {
        AddSlicedSprite(painter, rect, *sprite, color, static_cast<bool>(material));
    } else if (radius > 0 || !painter.IsSquareOn()) {
        AddBox(painter.Scratch(), {rect, radius, 1 / painter.Density()}, shown, color);
    } else {
        painter.Scratch().AddQuad(rect, shown, color);
    }
}

void Image::CutToFill(Painter& painter, const Rect& rect) const {
    if (fillAmount >= 1) return;
    Mesh& mesh = painter.Scratch();
    if (fill == Fill::Clockwise || fill == Fill::Anticlockwise) {
        mesh = CutSector(mesh, rect.Center(), fill == Fill::Clockwise ? fillAmount : -fillAmount);
        return;
    }
    // One axis of `way` is 0, so the cut is straight across the other. For Right at 0.25 and a
    // width of 100, the line lies 25 left of the centre and the normal points left, which keeps
    // the first 25.
    const Vector2 way((fill == Fill::Right) - (fill == Fill::Left), (fill == Fill::Up) - (fill == Fill::Down));
    mesh = CutAlong(mesh, rect.Center() + way * rect.Size() * (fillAmount - 0.5f), -way);
}

}  // namespace orvale
