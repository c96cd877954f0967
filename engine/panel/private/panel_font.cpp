/*
 * Collects the characters that the panel needs and fills ImGui's font atlas with them from the
 * game's own faces. Want gathers code points and tells whether any is new, which is the caller's
 * cue to run Build; that draws the whole set again and returns the atlas as a texture.
 * MissingGlyphs checks a text against the font so built.
 */
#include "engine/panel/private/panel_font.h"

#include <cmath>
#include <vector>

#include "engine/system/unicode.h"
#include "engine/text/private/face.h"
#include "engine/text/shaping.h"

namespace orvale {
namespace {

/// Of the line's top, in ems: where the game's faces put the baseline of a line one em high.
constexpr float Baseline = 0.86f;

/// Only the space of ImGui's own font is kept, for a font must start from somewhere; ours replaces it.
constexpr ImWchar OwnGlyphs[] = {0x20, 0x20, 0};

// `rect` is the index of a custom rectangle in the atlas, or -1 for a character without pixels,
// such as a space. `offset` and `advance` are in points, the bitmap in pixels.
struct Placed {
    char32_t codePoint;
    int rect;
    Face::Bitmap bitmap;
    ImVec2 offset;
    float advance;
};

/// Lays the character out as the game's texts would, or gives nothing when no installed face has it.
std::optional<Placed> Rasterise(char32_t codePoint, float pixelsPerPoint) {
    const ShapedText shaped =
        Shape(StyledText::Literal(Unicode::FromCodePoints({&codePoint, 1})), Font{}, Typeface::Sans, false);
    if (!shaped.missing.empty() || shaped.characters.size() != 1) return std::nullopt;

    const ShapedCharacter& character = shaped.characters.front();
    Placed placed{codePoint, -1, {}, {0, 0}, character.advance * PanelFont::Size};
    if (character.kind != ShapedCharacter::Kind::Visible || character.glyphs.empty()) return placed;

    const ShapedGlyph& glyph = character.glyphs.front();
    placed.bitmap = glyph.face->Rasterise(glyph.index, PanelFont::Size * pixelsPerPoint, 0, 0);
    // Pixels are divided back into points. Were Size 20, the baseline would lie at 17.2; a bearing
    // of 28 pixels at scale 2 is 14 points, so the glyph would start 3.2 below the line's top.
    placed.offset = {glyph.offset.x * PanelFont::Size + placed.bitmap.bearing.x / pixelsPerPoint,
                     Baseline * PanelFont::Size - placed.bitmap.bearing.y / pixelsPerPoint};
    return placed;
}

}  // namespace

bool PanelFont::Want(std::string_view text) {
    bool isNew = false;
    for (const char32_t codePoint : Unicode::ToCodePoints(text)) {
        // ImGui's characters are 16 bits wide here.
        if (codePoint >= 0x20 && codePoint <= 0xFFFF) isNew |= _wanted.insert(codePoint).second;
    }
    return isNew;
}

Asset<Texture> PanelFont::Build(ImFontAtlas& atlas, float pixelsPerPoint) {
    atlas.Clear();
    ImFontConfig config;
    config.SizePixels = Size;
    config.GlyphRanges = OwnGlyphs;
    ImFont* font = atlas.AddFontDefault(&config);

    std::vector<Placed> glyphs;
    for (const char32_t codePoint : _wanted) {
        std::optional<Placed> placed = Rasterise(codePoint, pixelsPerPoint);
        if (!placed) continue;
        const Vector2Int size = placed->bitmap.size;
        // Room must be reserved before the pixels are asked for, since that call packs the atlas.
        if (size.x > 0 && size.y > 0) placed->rect = atlas.AddCustomRectRegular(size.x, size.y);
        glyphs.push_back(std::move(*placed));
    }

    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    atlas.GetTexDataAsAlpha8(&pixels, &width, &height);
    for (const Placed& glyph : glyphs) {
        ImVec2 uv0{0, 0};
        ImVec2 uv1{0, 0};
        const Vector2 size = Vector2(glyph.bitmap.size) / pixelsPerPoint;
        if (glyph.rect >= 0) {
            const ImFontAtlasCustomRect& rect = *atlas.GetCustomRectByIndex(glyph.rect);
            for (int row = 0; row < rect.Height; ++row) {
                // Coverage holds one byte per pixel, in rows without padding. In an atlas 512
                // wide, row 2 of a rectangle at (10, 4) starts at 6 * 512 + 10 = 3082.
                std::copy_n(&glyph.bitmap.coverage[static_cast<size_t>(row * rect.Width)], rect.Width,
                            pixels + (rect.Y + row) * width + rect.X);
            }
            atlas.CalcCustomRectUV(&rect, &uv0, &uv1);
        }
        font->AddGlyph(nullptr, static_cast<ImWchar>(glyph.codePoint), glyph.offset.x, glyph.offset.y,
                       glyph.offset.x + size.x, glyph.offset.y + size.y, uv0.x, uv0.y, uv1.x, uv1.y, glyph.advance);
    }
    // Glyphs added after packing are found only through a new table, in which the later of two
    // glyphs for one character wins.
    font->BuildLookupTable();
    _builtScale = pixelsPerPoint;

    const auto texture = MakeAsset<Texture>(Vector2Int(width, height), PixelFormat::Alpha);
    texture->name = "Panel font";
    texture->Write({0, 0}, {width, height}, {pixels, static_cast<size_t>(width * height)});
    return texture;
}

std::string MissingGlyphs(const ImFont& font, std::string_view text) {
    std::u32string missing;
    for (const char32_t codePoint : Unicode::ToCodePoints(text)) {
        if (codePoint < 0x20) continue;
        // The range test comes first, for the cast would cut U+1F600 down to 0xF600 and look up
        // another character.
        if (codePoint > 0xFFFF || !font.FindGlyphNoFallback(static_cast<ImWchar>(codePoint))) {
            if (missing.find(codePoint) == std::u32string::npos) missing += codePoint;
        }
    }
    return Unicode::FromCodePoints(missing);
}

}  // namespace orvale
