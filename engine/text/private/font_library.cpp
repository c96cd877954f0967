/*
 * Finds a face in widening steps: the families listed for the font, then whatever is installed
 * that has the code point, then the face for a question mark. FindFamily and FindAnyWith each
 * build a pattern, pass it to OpenNearest and remember the answer. OpenNearest picks one of the
 * matching fonts and opens each pair of file and index once. The pointers handed out lead into the
 * _byFile map, from which nothing is erased.
 */
#include "engine/text/private/font_library.h"

#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>

namespace orvale {
namespace {

// Only the exact tag zh-Hant gives TC; other tags that begin with zh give SC, and a language such
// as "en" gets JP.
const char* HanRegion(const std::string& language) {
    if (language.starts_with("zh")) return language == "zh-Hant" ? "TC" : "SC";
    return language == "ko" ? "KR" : "JP";
}

// In order of preference. Monospaced text falls back to the sans families; serif text in zh-Hant
// tries "Noto Serif CJK TC" third.
std::array<std::string, 6> Families(const Font& font, Typeface typeface) {
    const std::string noto = typeface == Typeface::Serif ? "Noto Serif" : "Noto Sans";
    const std::string& own = typeface == Typeface::Serif  ? font.serif
                             : typeface == Typeface::Mono ? font.mono
                                                          : font.sans;
    return {own,
            noto,
            noto + " CJK " + HanRegion(font.language),
            noto + " Thai",
            "Noto Sans Symbols",
            "Noto Sans Symbols2"};
}

int IntegerOf(const FcPattern* font, const char* property, int fallback) {
    // Leaves the fallback untouched when the font lacks the property.
    FcPatternGetInteger(font, property, 0, &fallback);
    return fallback;
}

// The characters belong to the pattern and last no longer than it does.
const char* FileOf(const FcPattern* font) {
    FcChar8* file = nullptr;
    FcPatternGetString(font, FC_FILE, 0, &file);
    return file ? reinterpret_cast<const char*>(file) : "";
}

}  // namespace

FontLibrary::FontLibrary() : _config(FcInitLoadConfigAndFonts()) {
    FT_Library rasteriser = nullptr;
    if (!_config || FT_Init_FreeType(&rasteriser)) throw std::runtime_error("The system's fonts cannot be used.");
    // The faces in _byFile must go before this library does. They do, because that map is declared
    // after it.
    _rasteriser.reset(rasteriser);
}

Face& FontLibrary::FaceFor(char32_t codePoint, const Font& font, Typeface typeface, bool isBold) {
    for (const std::string& family : Families(font, typeface)) {
        Face* face = FindFamily(family, isBold);
        if (face && face->Has(codePoint)) return *face;
    }
    if (Face* face = FindAnyWith(codePoint, isBold)) return *face;
    if (codePoint == '?') throw std::runtime_error("No font is installed.");
    // Goes one level deep at most, since a question mark that is not found throws above. The face
    // returned lacks the code point, so shaping yields glyph 0 for it.
    return FaceFor('?', font, typeface, isBold);
}

Face* FontLibrary::FindFamily(const std::string& family, bool isBold) {
    const auto [known, isNew] = _byFamily.try_emplace({family, isBold});
    // A null answer is kept as well, so a family that is not installed is searched for once, not
    // for every character.
    if (isNew) {
        const Pattern pattern(FcPatternCreate());
        FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
        known->second = OpenNearest(pattern, isBold);
    }
    return known->second;
}

Face* FontLibrary::FindAnyWith(char32_t codePoint, bool isBold) {
    const auto [known, isNew] = _byCodePoint.try_emplace({codePoint, isBold});
    if (isNew) {
        const OwnedBy<FcCharSet, FcCharSetDestroy> wanted(FcCharSetCreate());
        FcCharSetAddChar(wanted.get(), codePoint);
        const Pattern pattern(FcPatternCreate());
        FcPatternAddCharSet(pattern.get(), FC_CHARSET, wanted.get());
        known->second = OpenNearest(pattern, isBold);
    }
    return known->second;
}

Face* FontLibrary::OpenNearest(const Pattern& pattern, bool isBold) {
    FcPatternAddBool(pattern.get(), FC_OUTLINE, FcTrue);
    FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN);
    // Listed fonts carry just these properties. One that is read below but not named here would
    // come out as its fallback.
    const OwnedBy<FcObjectSet, FcObjectSetDestroy> properties(
        FcObjectSetBuild(FC_FILE, FC_INDEX, FC_WEIGHT, FC_WIDTH, nullptr));
    // Listing returns only fonts that match the whole pattern, with no substitutes, so an absent
    // family gives null and the caller can try the next.
    const OwnedBy<FcFontSet, FcFontSetDestroy> fonts(FcFontList(_config.get(), pattern.get(), properties.get()));
    if (!fonts || fonts->nfont == 0) return nullptr;

    // Compares width first, then weight, then the path, which settles ties whatever the listing
    // order. For bold, at 200, a semibold font of 180 is 20 away and beats a medium one of 100.
    const auto distance = [isBold](const FcPattern* font) {
        return std::tuple(std::abs(IntegerOf(font, FC_WIDTH, FC_WIDTH_NORMAL) - FC_WIDTH_NORMAL),
                          std::abs(IntegerOf(font, FC_WEIGHT, 0) - (isBold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR)),
                          std::string_view(FileOf(font)));
    };
    const FcPattern* nearest = std::ranges::min(std::span(fonts->fonts, fonts->nfont), {}, distance);
    const std::string file = FileOf(nearest);
    const int index = IntegerOf(nearest, FC_INDEX, 0);
    // Map nodes never move, so the address stays good as more faces are added. Bold and regular
    // share a face when both lead to the same file and index.
    return &_byFile.try_emplace({file, index}, _rasteriser.get(), file, index).first->second;
}

}  // namespace orvale
