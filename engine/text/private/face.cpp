/*
 * Reads one font through two libraries: HarfBuzz turns code points into placed glyphs, and
 * FreeType turns a glyph into a bitmap of coverage. Shape works in ems and so holds for any size,
 * while Rasterise takes one of its glyph indices together with lengths in pixels. A file that
 * cannot be read throws on construction, but a glyph that cannot be loaded or rendered just gives
 * an empty bitmap.
 */
#include "engine/text/private/face.h"

#include <stdexcept>

#include FT_GLYPH_H
#include FT_STROKER_H

#include "engine/maths/scalar.h"

namespace orvale {
namespace {

// FreeType counts in 64ths of a pixel: 1.5 becomes 96.
FT_Pos ToFixed(float pixels) {
    return RoundToInt(pixels * 64);
}

// Replaces the glyph with its outer border, which lies the given distance outside the old outline,
// so 2 pixels add about 4 to the width. Without a stroker the glyph stays as it was.
void Thicken(FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(glyph->library, &stroker)) return;
    FT_Stroker_Set(stroker, ToFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
    FT_Stroker_Done(stroker);
}

Face::Bitmap CopyOut(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& source = glyph.bitmap;
    Face::Bitmap bitmap{{source.width, source.rows}, {glyph.left, glyph.top}};
    for (int row = 0; row < bitmap.size.y; ++row) {
        // Rows lie pitch bytes apart, which can be more than the width, so they are copied one at
        // a time without the padding.
        const uint8_t* begin = source.buffer + row * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), begin, begin + source.width);
    }
    return bitmap;
}

}  // namespace

Face::Face(FT_Library library, const std::string& path, int indexInFile)
    : _file(hb_blob_create_from_file_or_fail(path.c_str())) {
    // One mapping of the file serves both, so that what both read, such as the table of characters, is resident once.
    unsigned length = 0;
    const char* bytes = _file ? hb_blob_get_data(_file.get(), &length) : nullptr;
    FT_Face outlines = nullptr;
    if (!bytes || FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes), static_cast<FT_Long>(length),
                                     indexInFile, &outlines)) {
        throw std::runtime_error(path + ": this is not a font that can be read");
    }
    _outlines.reset(outlines);

    const OwnedBy<hb_face_t, hb_face_destroy> face(hb_face_create(_file.get(), indexInFile));
    // The font keeps its own reference to the face, so the local one may go.
    _shaper.reset(hb_font_create(face.get()));
}

bool Face::Has(char32_t codePoint) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(_shaper.get(), codePoint, &glyph);
}

std::vector<Face::Glyph> Face::Shape(const std::u32string& text, size_t start, size_t end,
                                     const std::string& language) const {
    const OwnedBy<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    // The shaper gets the whole text and a range within it. It can thus see the neighbours of the
    // run, and its clusters are indices into the whole text.
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const uint32_t*>(text.data()), static_cast<int>(text.size()),
                        start, static_cast<int>(end - start));
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer.get(), hb_language_from_string(language.c_str(), -1));
    // Fills in only what is still unset, here the script, so the direction and language must be
    // set before.
    hb_buffer_guess_segment_properties(buffer.get());
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(_shaper.get(), buffer.get(), &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
    const float em = _outlines->units_per_EM;
    std::vector<Glyph> glyphs;
    for (unsigned index = 0; index < count; ++index) {
        const hb_glyph_position_t& position = positions[index];
        // After shaping, the codepoint field holds a glyph index. Positions are in font units, so
        // an advance of 1024 at 2048 units per em becomes 0.5.
        glyphs.push_back({infos[index].codepoint, infos[index].cluster,
                          Vector2(position.x_offset, position.y_offset) / em,
                          static_cast<float>(position.x_advance) / em});
    }
    return glyphs;
}

Face::Bitmap Face::Rasterise(uint32_t index, float size, float shift, float thickening) {
    FT_Glyph glyph = nullptr;
    // At 72 dots per inch a point is a pixel, so the size is the em in pixels. Embedded bitmaps
    // are refused because thickening needs an outline.
    if (FT_Set_Char_Size(_outlines.get(), 0, ToFixed(size), 72, 72) ||
        FT_Load_Glyph(_outlines.get(), index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
        FT_Get_Glyph(_outlines->glyph, &glyph)) {
        return {};
    }
    if (thickening > 0) Thicken(glyph, thickening);

    const FT_Vector origin{ToFixed(shift), 0};
    const bool isDrawn = !FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &origin, /*destroy=*/true);
    // Takes ownership only now, because thickening and rendering each may put another glyph behind
    // the pointer. If rendering fails, it is the outline that gets freed.
    const OwnedBy<FT_GlyphRec, FT_Done_Glyph> owner(glyph);
    return isDrawn ? CopyOut(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : Bitmap();
}

}  // namespace orvale
