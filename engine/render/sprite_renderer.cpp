/*
 * Places a sprite's quad, mirrored as its flags ask, and finds the world rectangle around it.
 */
#include "engine/render/sprite_renderer.h"

namespace orvale {

void SpriteRenderer::Draw(DrawList& list) {
    if (sprite) DrawQuad(list, FlippedBounds(), sprite->Uv(), sprite->texture);
}

Rect SpriteRenderer::WorldBounds() const {
    const Rect local = sprite ? FlippedBounds() : Rect();
    const Matrix placement = Owner()->WorldMatrix();
    const Vector2 center = TransformPoint(placement, {local.Center(), 0});
    // Adds what both turned sides reach along each axis: a square of side 2, turned by 45 degrees,
    // reaches about 1.41 from its centre.
    const Vector2 half = (glm::abs(placement[0] * local.width) + glm::abs(placement[1] * local.height)) / 2.f;
    return Rect::Between(center - half, center + half);
}

Rect SpriteRenderer::FlippedBounds() const {
    const Rect bounds = sprite->Bounds();
    const Vector2 flip(flipX ? -1 : 1, flipY ? -1 : 1);
    // The bounds lie around the pivot, so changing signs mirrors about it: edges at -1 and 3 go to
    // 1 and -3.
    return Rect::Between(bounds.Min() * flip, bounds.Max() * flip);
}

}  // namespace orvale
