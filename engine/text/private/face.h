#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include "engine/maths/vector.h"

namespace orvale {

template <auto Destroy>
struct Destroyer {
    void operator()(auto* object) const { Destroy(object); }
};

/// Owns an object of a C library.
template <class T, auto Destroy>
using OwnedBy = std::unique_ptr<T, Destroyer<Destroy>>;

/// One font of a font file, ready to shape text and to draw glyphs. The file is mapped, not read, once for both.
class Face {
public:
    /// Lengths are in ems.
    struct Glyph {
        uint32_t index;
        size_t cluster;
        Vector2 offset;
        float advance;
    };

    /// Coverage from 0 to 255, top row first.
    struct Bitmap {
        Vector2Int size{0};

        /// Of the top left corner from the glyph's origin; y is up.
        Vector2Int bearing{0};
        std::vector<uint8_t> coverage;
    };

    Face(FT_Library library, const std::string& path, int indexInFile);

    bool Has(char32_t codePoint) const;

    /// Shapes the code points from `start` up to `end`, without ligatures, so that each letter can move alone.
    std::vector<Glyph> Shape(const std::u32string& text, size_t start, size_t end, const std::string& language) const;

    /// All in pixels: the em, a shift to the right, and how much thicker the glyph is made on every side.
    Bitmap Rasterise(uint32_t glyph, float size, float shift, float thickening);

private:
    /// Outlives the outlines, which read it.
    OwnedBy<hb_blob_t, hb_blob_destroy> _file;
    OwnedBy<hb_font_t, hb_font_destroy> _shaper;
    OwnedBy<FT_FaceRec, FT_Done_Face> _outlines;
};

}  // namespace orvale
