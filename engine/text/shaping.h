#pragma once

#include <cstdint>
#include <vector>

#include "engine/maths/vector.h"
#include "engine/text/font.h"
#include "engine/text/markup.h"

namespace orvale {

class Face;

struct ShapedGlyph {
    Face* face;
    uint32_t index;

    /// From the start of its character on the baseline, in ems.
    Vector2 offset;
};

/// What a reader takes for one character: a letter with its marks, a space, a line feed.
struct ShapedCharacter {
    enum class Kind { Visible, Blank, LineFeed };

    Kind kind = Kind::Visible;

    /// The index of its first code point.
    size_t start = 0;
    std::vector<ShapedGlyph> glyphs;

    /// In ems.
    float advance = 0;
    bool mayBeginLine = false;
};

/// A text turned into glyphs, which is the costly step, and holds for every size and width. Runs left to right only.
struct ShapedText {
    StyledText source;
    std::vector<ShapedCharacter> characters;

    /// The code points that no installed font has.
    std::u32string missing;

    const SpanStyle& StyleOf(size_t character) const { return source.styles[characters[character].start]; }
};

ShapedText Shape(StyledText text, const Font& font, Typeface typeface, bool isBold);

}  // namespace orvale
