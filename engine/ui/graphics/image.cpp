#include "engine/ui/graphics/image.h"

#include "engine/ui/graphics/shapes.h"
#include "engine/ui/painter.h"

namespace orvale {
namespace {

constexpr float ScreenPixelsPerUnit = 100;

/// The borders keep their size, unless the rectangle is too small for them.
void AddSlicedSprite(Mesh& mesh, const Rect& rect, const Sprite& sprite, Color color) {
    const Vector2 low(sprite.border.x, sprite.border.y), high(sprite.border.z, sprite.border.w);
    const Vector2 room = rect.Size() / glm::max(low + high, 1.f);
    const float scale = std::min({room.x, room.y, ScreenPixelsPerUnit / sprite.pixelsPerUnit});
    const Rect uv = sprite.Uv();
    const Vector2 uvPerPixel = uv.Size() / sprite.PixelSize();
    AddSliced(mesh, rect, Rect::Between(rect.Min() + low * scale, rect.Max() - high * scale), uv,
              Rect::Between(uv.Min() + low * uvPerPixel, uv.Max() - high * uvPerPixel), color);
}

}  // namespace

void Image::Paint(Painter& painter) const {
    if (fillAmount <= 0 || !painter.CanShow(painter.LocalRect())) return;
    const Rect rect = painter.Snap(Fitted(painter.LocalRect()));

    if (color.a > 0 && (border <= 0 || borderColor)) {
        AddBody(painter, rect);
        CutToFill(painter, rect);
        painter.Submit(sprite ? sprite->texture : texture, material);
    }
    if (border > 0) {
        const float pixel = 1 / painter.Density();
        const float width = std::max(1.f, std::round(border / pixel)) * pixel;
        AddBorder(painter.Scratch(), {rect, radius, pixel}, width, borderColor.value_or(color));
        CutToFill(painter, rect);
        painter.Submit();
    }
}

Rect Image::Fitted(const Rect& rect) const {
    const Vector2 shape = sprite ? sprite->PixelSize() : texture ? Vector2(texture->Size()) : Vector2(0);
    if (!preserveAspect || shape.x <= 0 || shape.y <= 0) return rect;
    const Vector2 half = shape * std::min(rect.width / shape.x, rect.height / shape.y) / 2.f;
    return Rect::Between(rect.Center() - half, rect.Center() + half);
}

void Image::AddBody(Painter& painter, const Rect& rect) const {
    const Rect shown = sprite ? sprite->Uv() : uv;
    if (sprite && sprite->border != Vector4(0)) {
        AddSlicedSprite(painter.Scratch(), rect, *sprite, color);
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
    const Vector2 way((fill == Fill::Right) - (fill == Fill::Left), (fill == Fill::Up) - (fill == Fill::Down));
    mesh = CutAlong(mesh, rect.Center() + way * rect.Size() * (fillAmount - 0.5f), -way);
}

}  // namespace orvale
