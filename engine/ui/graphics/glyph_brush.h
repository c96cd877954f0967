#pragma once

#include "engine/ui/graphics/text.h"
#include "engine/ui/painter.h"

namespace orvale {

/// Draws the characters of one text, each glyph on the target's own pixels wherever it can be.
class GlyphBrush {
public:
    GlyphBrush(Painter& painter, Vector2 origin, float thickening)
        : _painter(painter), _origin(origin), _thickening(thickening) {}

    void Draw(const ShapedCharacter& shaped, const PlacedCharacter& placed, float rotation, const CharacterPose& pose,
              Color color);
    void Finish() { _painter.Submit(_page); }

private:
    struct Quad {
        Rect rect, uv;
    };

    /// Also turns to the page that the glyph is on. None for a glyph without ink.
    std::optional<Quad> Fetch(const ShapedGlyph& glyph, Vector2 pen, float size);

    Painter& _painter;
    Vector2 _origin;
    float _thickening;
    Asset<Texture> _page;
};

}  // namespace orvale
