#pragma once

#include "engine/render/drawable.h"

namespace orvale {

/// Draws a square of one unit, centred on its object, with its material's main texture.
class QuadRenderer : public Drawable {
public:
    void Draw(DrawList& list) override;

    Color color = Color::White;
    Asset<Material> material;

    /// This renderer's own values for the material's properties.
    PropertyBlock properties;

    /// Whether a `Light2D` falls on it.
    bool isLit = false;

    ORVALE_FIELDS(QuadRenderer, Drawable, color, material, properties, isLit)

protected:
    void DrawQuad(DrawList& list, const Rect& rect, const Rect& uv, const Asset<Texture>& texture);

private:
    Mesh _mesh;
};

}  // namespace orvale
