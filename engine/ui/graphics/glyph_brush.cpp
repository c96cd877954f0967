/*
 * Draws characters as textured quads gathered in the painter's scratch mesh. `Draw` skips
 * characters that cannot show, has `Fetch` place each glyph from the atlas, then poses the
 * corners. A mesh is submitted with a single page, so `Fetch` submits what has gathered when the
 * page changes, and `Finish` must follow the last character to submit the rest.
 */
#include "engine/ui/graphics/glyph_brush.h"

#include "engine/base/service.h"
#include "engine/text/glyph_atlas.h"

namespace orvale {
namespace {

/// A text that grows or shrinks is drawn from a few sizes, not from a new one every frame.
float NextCoarseSize(float pixels) {
    constexpr float StepsPerDoubling = 4;
    // Rounds up to a quarter of a doubling: 17 pixels becomes about 19, and 20 becomes about 22.6.
    return std::exp2(std::ceil(std::log2(pixels) * StepsPerDoubling) / StepsPerDoubling);
}

}  // namespace

void GlyphBrush::Draw(const ShapedCharacter& shaped, const PlacedCharacter& placed, float rotation,
                      const CharacterPose& pose, Color color) {
    const Vector2 center = _origin + placed.Center();
    const Vector2 reach(placed.size * std::max(1.f, pose.scale));
    if (!_painter.CanShow(Rect::Between(center + pose.offset - reach, center + pose.offset + reach))) return;

    const Vector2 across = pose.scale * Vector2(std::cos(glm::radians(rotation)), std::sin(glm::radians(rotation)));
    // The second column is the first turned by 90 degrees, so this rotates and scales evenly about
    // the character's center.
    const glm::mat2 turned(across, Vector2(-across.y, across.x));
    for (const ShapedGlyph& glyph : shaped.glyphs) {
        const Vector2 pen = _origin + Vector2(placed.cell.x, placed.baseline) + glyph.offset * placed.size;
        const auto quad = Fetch(glyph, pen, placed.size);
        if (!quad) continue;

        Mesh& mesh = _painter.Scratch();
        mesh.AddQuad(quad->rect, quad->uv, color);
        // The quad just added is the last four vertices; earlier ones are already posed.
        for (size_t corner = 0; Vertex & vertex : std::span(mesh.vertices).last<4>()) {
            vertex.position = center + turned * (vertex.position - center) + pose.offset + pose.cornerOffsets[corner++];
        }
    }
}

std::optional<GlyphBrush::Quad> GlyphBrush::Fetch(const ShapedGlyph& glyph, Vector2 pen, float size) {
    const float shownSize = size * _painter.Density();
    if (shownSize < 1) return std::nullopt;
    const bool isOnPixels = _painter.IsSquareOn() && shownSize <= GlyphAtlas::LargestSize;
    const float drawnSize = isOnPixels ? shownSize : std::min(NextCoarseSize(shownSize), GlyphAtlas::LargestSize);

    const Vector2 exact = _painter.ToPixels(pen);
    // Across, the fraction goes to the atlas; upwards, the pen snaps to a row. A pen at (10.3,
    // 20.6) gives (10, 21) and a fraction of 0.3.
    const Vector2 whole(std::floor(exact.x), std::round(exact.y));
    const auto entry = Service<GlyphAtlas>().Find(
        {glyph, drawnSize, isOnPixels ? exact.x - whole.x : 0, _thickening * drawnSize / size});
    if (!entry.texture) return std::nullopt;
    // Has to happen before the caller adds this glyph's quad, which belongs to the new page.
    if (entry.texture != _page) _painter.Submit(std::exchange(_page, entry.texture));

    const auto place = [&](Vector2 pixels) {
        // Off the pixel grid, the drawn size is scaled back to the text's.
        return isOnPixels ? _painter.FromPixels(whole + pixels) : pen + pixels * (size / drawnSize);
    };
    return Quad{Rect::Between(place(entry.box.Min()), place(entry.box.Max())), entry.uv};
}

}  // namespace orvale
