#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/maths/color.h"

namespace orvale {

/// What the tags around a character ask for.
struct SpanStyle {
    std::optional<Color> color;

    /// The character's size is the text's size times `sizeFactor`, plus `sizeOffset`.
    float sizeFactor = 1;
    float sizeOffset = 0;
    bool isBold = false;

    /// Degrees, anticlockwise.
    float rotation = 0;

    /// An index into `StyledText::links`, or -1.
    int link = -1;

    /// Set for the one blank that stands for a space tag: its width in pixels.
    std::optional<float> gap;

    bool operator==(const SpanStyle&) const = default;
};

/// A text with its tags taken out.
struct StyledText {
    std::u32string codePoints;

    /// One for each code point.
    std::vector<SpanStyle> styles;
    std::vector<std::string> links;

    static StyledText Literal(std::string_view text);

    /// Reads the tags that docs/ui.md lists. Anything else between angle brackets is shown as it stands.
    static StyledText Parse(std::string_view markup);
};

/// Markup that shows `text` exactly: for putting a text from outside, such as a player's name, into a rich one.
std::string EscapeMarkup(std::string_view text);

}  // namespace orvale
