/*
 * Turns styled text into characters that hold their glyphs, measured in ems. ChooseFaces gives
 * each code point a face or null, EndOfRun groups neighbours that can be shaped together, and
 * ShapeRun appends the glyphs that the face returns. A code point without a face becomes a
 * character without glyphs. Line breaks are found last, over the whole text, and reach the
 * characters through the index of their first code point.
 */
#include "engine/text/shaping.h"

#include <algorithm>

#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include "engine/base/service.h"
#include "engine/text/private/face.h"
#include "engine/text/private/font_library.h"
#include "engine/text/private/line_breaker.h"
#include "engine/text/text_counters.h"

namespace orvale {
namespace {

UScriptCode ScriptOf(char32_t codePoint) {
    UErrorCode status = U_ZERO_ERROR;
    return uscript_getScript(static_cast<UChar32>(codePoint), &status);
}

bool IsHanOrKana(char32_t codePoint) {
    const UScriptCode script = ScriptOf(codePoint);
    return script == USCRIPT_HAN || script == USCRIPT_HIRAGANA || script == USCRIPT_KATAKANA;
}

/// Punctuation that Latin fonts have too, but that is drawn full-width and centred among Han characters.
bool HasWideForm(char32_t codePoint) {
    return std::u32string_view(U"—―“”‥…·※").find(codePoint) != std::u32string_view::npos;
}

// True for combining marks, variation selectors and joiners, which mean little apart from the
// letter before them.
bool ClingsToPrevious(char32_t codePoint) {
    const auto character = static_cast<UChar32>(codePoint);
    return u_hasBinaryProperty(character, UCHAR_GRAPHEME_EXTEND) ||
           u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

bool IsControl(char32_t codePoint) {
    return u_charType(static_cast<UChar32>(codePoint)) == U_CONTROL_CHAR;
}

ShapedCharacter::Kind KindOf(char32_t codePoint) {
    using enum ShapedCharacter::Kind;
    // Must come first, because a line feed is also white space and a control character.
    if (codePoint == '\n') return LineFeed;
    const bool isBlank = u_isUWhiteSpace(static_cast<UChar32>(codePoint)) || IsControl(codePoint) ||
                         u_hasBinaryProperty(static_cast<UChar32>(codePoint), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
    return isBlank ? Blank : Visible;
}

/// The face of each code point; null for those that are never drawn.
std::vector<Face*> ChooseFaces(const StyledText& text, const Font& font, Typeface typeface, bool isBold) {
    FontLibrary& library = Service<FontLibrary>();
    const bool isAmongHan = std::ranges::any_of(text.codePoints, IsHanOrKana);
    std::vector<Face*> faces;
    for (size_t index = 0; index < text.codePoints.size(); ++index) {
        const char32_t codePoint = text.codePoints[index];
        // Control characters, line feeds among them, are not drawn, and a gap takes its width from
        // its tag instead of a font.
        if (IsControl(codePoint) || text.styles[index].gap) {
            faces.push_back(nullptr);
        } else if (index > 0 && faces.back() && ClingsToPrevious(codePoint)) {
            // The mark follows its letter without a check that the face has it. Another face would
            // put it in a separate run, where it could not be placed on the letter.
            faces.push_back(faces.back());
        } else {
            // Asking for a Han character instead leads to the font that sets the Han text.
            // Otherwise an ellipsis in a Japanese sentence would come from the Latin font, which
            // is tried earlier.
            const char32_t wanted = isAmongHan && HasWideForm(codePoint) ? U'一' : codePoint;
            faces.push_back(&library.FaceFor(wanted, font, typeface, isBold || text.styles[index].isBold));
        }
    }
    return faces;
}

/// Where the run that begins at `start` ends: it keeps to one face, one style and one script.
size_t EndOfRun(const StyledText& text, const std::vector<Face*>& faces, size_t start) {
    // Common means that no script has been met yet. The first code point can therefore never end
    // the run, so a run is at least one long and the loop in Shape moves on.
    UScriptCode runScript = USCRIPT_COMMON;
    size_t end = start;
    for (; end < faces.size() && faces[end] == faces[start] && text.styles[end] == text.styles[start]; ++end) {
        const UScriptCode script = ScriptOf(text.codePoints[end]);
        // Punctuation, spaces and marks join whatever surrounds them. With one face and style,
        // "Hi, мир" splits at index 4: the comma and the space stay with the Latin letters.
        if (script == USCRIPT_COMMON || script == USCRIPT_INHERITED) continue;
        if (runScript != USCRIPT_COMMON && runScript != script) break;
        runScript = script;
    }
    return end;
}

void ShapeRun(ShapedText& shaped, Face& face, size_t start, size_t end, const std::string& language) {
    const std::u32string& codePoints = shaped.source.codePoints;
    for (const Face::Glyph& glyph : face.Shape(codePoints, start, end, language)) {
        // Glyphs of one cluster follow one another, so comparing with the last character is enough
        // to gather a letter and its marks.
        if (shaped.characters.empty() || shaped.characters.back().start != glyph.cluster) {
            shaped.characters.push_back({KindOf(codePoints[glyph.cluster]), glyph.cluster});
        }
        ShapedCharacter& character = shaped.characters.back();
        // The offset counts from the start of the character, so it needs the advance of the glyphs
        // before this one, and the advance may only grow afterwards. After a glyph 0.6 wide, an
        // offset of -0.1 becomes 0.5.
        character.glyphs.push_back({&face, glyph.index, glyph.offset + Vector2(character.advance, 0)});
        character.advance += glyph.advance;
        // Glyph 0 is the font's mark for a missing glyph. A code point is added each time it
        // occurs, so repeats are possible.
        if (glyph.index == 0) shaped.missing += codePoints[glyph.cluster];
    }
}

}  // namespace

ShapedText Shape(StyledText text, const Font& font, Typeface typeface, bool isBold) {
    ++Service<TextCounters>().shapings;
    ShapedText shaped{std::move(text)};
    const StyledText& source = shaped.source;
    // An empty text needs neither fonts nor line-breaking rules, so neither service is asked for.
    if (source.codePoints.empty()) return shaped;

    const std::vector<Face*> faces = ChooseFaces(source, font, typeface, isBold);
    for (size_t start = 0, end = 0; start < faces.size(); start = end) {
        if (faces[start]) {
            end = EndOfRun(source, faces, start);
            ShapeRun(shaped, *faces[start], start, end, font.language);
        } else {
            end = start + 1;
            // Its advance stays 0; the width of a gap has to be read from the style.
            shaped.characters.push_back({KindOf(source.codePoints[start]), start});
        }
    }

    const std::vector<bool> breaks = Service<LineBreaker>().FindBreaks(source.codePoints, font.language);
    // Breaks that fall inside a character are passed over, as only its first code point is looked
    // up.
    for (ShapedCharacter& character : shaped.characters) character.mayBeginLine = breaks[character.start];
    return shaped;
}

}  // namespace orvale
