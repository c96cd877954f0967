/*
 * Adds one quad, by default a unit square centred on its owner, to a draw list.
 */
#include "engine/render/quad_renderer.h"

#include "engine/render/light_2d.h"

namespace orvale {

void QuadRenderer::Draw(DrawList& list) {
    DrawQuad(list, {-0.5f, -0.5f, 1, 1}, {0, 0, 1, 1}, nullptr);
}

void QuadRenderer::DrawQuad(DrawList& list, const Rect& rect, const Rect& uv, const Asset<Texture>& texture) {
    const Matrix placement = Owner()->WorldMatrix();
    // Sampled once, at the owner's origin, so the whole quad gets one tint.
    const Color light = isLit ? Light2D::At(placement[3]) : Color::White;
    _mesh.Clear();
    _mesh.AddQuad(rect, uv, color);
    list.Add(_mesh, placement, {.texture = texture, .material = material, .overrides = &properties, .tint = light});
}

}  // namespace orvale
