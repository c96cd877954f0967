#pragma once

#include <limits>
#include <vector>

#include "engine/maths/rect.h"
#include "engine/text/shaping.h"

namespace orvale {

/// How a shaped text is to be set into a box. Lengths are in pixels of the logical screen.
struct TextFormat {
    static constexpr float Unbounded = std::numeric_limits<float>::infinity();

    Vector2 box{Unbounded};
    float size = 32;

    /// The text shrinks as far as this to fit its box. Not below `size`, it does not shrink.
    float minSize = 32;
    bool wraps = true;

    /// The share of spare room that lies to the left of each line, and below the whole.
    Vector2 alignment{0, 1};

    /// In ems.
    float lineHeight = 1.35f;
    float letterSpacing = 0;

    bool operator==(const TextFormat&) const = default;
};

struct PlacedCharacter {
    /// As wide as the character's advance and as high as its line.
    Rect cell;
    float baseline = 0;

    /// Its em.
    float size = 0;
    int line = 0;
    bool isVisible = false;

    /// What it turns and grows around.
    Vector2 Center() const;
};

/// Where each character of a shaped text stands, measured from the bottom left of the box.
struct TextLayout {
    std::vector<PlacedCharacter> characters;

    /// Around all the lines.
    Rect bounds;

    /// After shrinking.
    float size = 0;
    bool overflows = false;
};

/// In an unbounded direction the text starts at 0 and runs right, or down.
TextLayout LayOut(const ShapedText& text, const TextFormat& format);

}  // namespace orvale
