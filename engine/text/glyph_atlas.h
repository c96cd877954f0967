#pragma once

#include <map>

#include "engine/render/texture.h"
#include "engine/text/shaping.h"

namespace orvale {

/// The service that rasterises glyphs, at the very size they are shown at, into shared textures. When it has filled
/// too many it starts afresh; whoever holds one of the old ones can still draw with it.
class GlyphAtlas {
public:
    /// Larger glyphs are magnified from this size.
    static constexpr float LargestSize = 400;

    /// Lengths are in pixels of the target, and count to a quarter.
    struct Request {
        const ShapedGlyph& glyph;
        float size;

        /// How far right of a whole pixel the glyph's origin lies.
        float shift = 0;
        float thickening = 0;
    };

    struct Entry {
        /// None for a glyph without ink.
        Asset<Texture> texture;
        Rect uv;

        /// In pixels from the glyph's origin.
        Rect box;
    };

    Entry Find(const Request& request);

private:
    using Key = std::tuple<const Face*, uint32_t, int, int, int>;

    Entry Rasterise(const ShapedGlyph& glyph, float size, float shift, float thickening);
    Vector2Int Allot(Vector2Int size);

    std::map<Key, Entry> _entries;
    Asset<Texture> _page;
    int _pagesUsed = 0;

    /// Glyphs are set side by side on shelves, from the top of the page.
    Vector2Int _nextCorner{0};
    int _shelfHeight = 0;
};

}  // namespace orvale
