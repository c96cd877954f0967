/*
 * Caches drawn glyphs by face, index and rounded lengths, and draws one only when its key is new.
 * Rasterise gets the bitmap from the face, has Allot find room for it and writes it to the current
 * page. Allot fills a page shelf by shelf and starts another when the next glyph no longer fits.
 */
#include "engine/text/glyph_atlas.h"

#include "engine/base/service.h"
#include "engine/maths/scalar.h"
#include "engine/text/private/face.h"
#include "engine/text/text_counters.h"

namespace orvale {
namespace {

constexpr int PageSide = 1024;
constexpr int MostPages = 12;
constexpr float StepsPerPixel = 4;

/// One clear pixel belongs to each side of a glyph, so that its edge stays soft when it is turned or magnified, and
/// one more keeps its neighbours from bleeding in.
constexpr int Gutter = 2;

}  // namespace

GlyphAtlas::Entry GlyphAtlas::Find(const Request& request) {
    const int size = RoundToInt(request.size * StepsPerPixel);
    const int shift = RoundToInt(request.shift * StepsPerPixel);
    const int thickening = RoundToInt(request.thickening * StepsPerPixel);
    const Key key{request.glyph.face, request.glyph.index, size, shift, thickening};
    if (const auto known = _entries.find(key); known != _entries.end()) return known->second;

    // Draws the rounded lengths, so that requests with one key share one picture: a size of 20.1
    // becomes 80 steps and is drawn at 20. The entry is stored afterwards because Allot may empty
    // the map on the way.
    Entry entry = Rasterise(request.glyph, size / StepsPerPixel, shift / StepsPerPixel, thickening / StepsPerPixel);
    return _entries[key] = std::move(entry);
}

GlyphAtlas::Entry GlyphAtlas::Rasterise(const ShapedGlyph& glyph, float size, float shift, float thickening) {
    ++Service<TextCounters>().glyphsRasterised;
    const Face::Bitmap bitmap = glyph.face->Rasterise(glyph.index, size, shift, thickening);
    const Vector2Int room = bitmap.size + 2 * Gutter;
    if (bitmap.coverage.empty() || room.x > PageSide || room.y > PageSide) return {};

    const Vector2Int corner = Allot(room) + Gutter;
    _page->Write(corner, bitmap.size, bitmap.coverage);
    const Vector2 bottomLeft(bitmap.bearing.x, bitmap.bearing.y - bitmap.size.y);
    // Both rectangles take in one clear pixel on each side and must grow alike. A 10 by 20 bitmap
    // with bearing (2, 15) gets a box from (1, -6) to (13, 16).
    return {_page, _page->UvOf(corner - 1, bitmap.size + 2),
            Rect::Between(bottomLeft - 1.f, bottomLeft + Vector2(bitmap.size) + 1.f)};
}

Vector2Int GlyphAtlas::Allot(Vector2Int size) {
    if (_nextCorner.x + size.x > PageSide) _nextCorner = {0, _nextCorner.y + std::exchange(_shelfHeight, 0)};
    if (!_page || _nextCorner.y + size.y > PageSide) {
        // Holds for the 1st, 13th and 25th page, and so on. Dropping the entries lets go of the
        // old textures.
        if (_pagesUsed++ % MostPages == 0) _entries.clear();
        _page = MakeAsset<Texture>(Vector2Int(PageSide), PixelFormat::Alpha);
        _nextCorner = {0, 0};
        _shelfHeight = 0;
    }
    _shelfHeight = std::max(_shelfHeight, size.y);
    return std::exchange(_nextCorner, _nextCorner + Vector2Int(size.x, 0));
}

}  // namespace orvale
