/*
 * Turns markup into code points with one style each, and a list of link targets. The parser cuts
 * the markup into tags and plain stretches, and keeps the open tags in a list. The style of each
 * stretch is worked out afresh from that list, so closing a tag needs no saved state. A bracketed
 * piece that TakeTag refuses goes through the plain path and stays visible.
 */
#include "engine/text/markup.h"

#include <charconv>
#include <cmath>
#include <map>

#include "engine/system/unicode.h"

namespace orvale {
namespace {

constexpr float LargestNumber = 4096;

struct Quantity {
    float number;
    std::string_view unit;
};

std::optional<Quantity> ParseQuantity(std::string_view text) {
    // The sign has to go first, since from_chars accepts a minus but no plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    float number = 0;
    const auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Written as a negation so that NaN, which from_chars can read, is refused too.
    if (error != std::errc() || !(std::abs(number) <= LargestNumber)) return std::nullopt;
    return Quantity{number, {rest, text.data() + text.size()}};
}

std::optional<Color> ParseColor(std::string_view text) {
    static const std::map<std::string_view, Color> named{{"white", Color::White}, {"black", Color::Black},
                                                         {"red", {1, 0, 0}},      {"green", {0, 1, 0}},
                                                         {"blue", {0, 0, 1}},     {"yellow", {1, 1, 0}}};
    const auto color = named.find(text);
    return color != named.end() ? color->second : Color::Parse(text);
}

bool ApplySize(std::string_view value, SpanStyle& style) {
    const auto size = ParseQuantity(value);
    if (!size || (size->unit != "%" && !size->unit.empty())) return false;
    const bool isRelative = value.starts_with('+') || value.starts_with('-');
    // A percentage scales the text's size, a signed number is added to it, and a bare number
    // replaces it: 150% gives factor 1.5 and offset 0, +4 gives 1 and 4, and 24 gives 0 and 24.
    style.sizeFactor = size->unit == "%" ? size->number / 100 : isRelative ? 1 : 0;
    style.sizeOffset = size->unit == "%" ? 0 : size->number;
    return true;
}

class Parser {
public:
    StyledText Parse(std::string_view markup) && {
        while (!markup.empty()) {
            const size_t next = markup.find_first_of("<>", 1);
            const bool isBracketed = markup.front() == '<' && next != markup.npos && markup[next] == '>';
            if (isBracketed && TakeTag(markup.substr(1, next - 1))) {
                markup.remove_prefix(next + 1);
            } else {
                // The search starts at 1, so the piece has at least one character and the loop
                // moves on even when a refused tag starts here.
                const std::string_view plain = markup.substr(0, markup.find('<', 1));
                Append(plain, CurrentStyle());
                markup.remove_prefix(plain.size());
            }
        }
        return std::move(_text);
    }

private:
    // The views point into the markup, which must outlive the parser.
    struct OpenTag {
        std::string_view name, value;
        int link;
    };

    void Append(std::string_view plain, const SpanStyle& style) {
        _text.codePoints += Unicode::ToCodePoints(plain);
        // Fills in only the styles of the newly added code points; earlier ones keep theirs.
        _text.styles.resize(_text.codePoints.size(), style);
    }

    // When this gives false, neither the text nor the open tags have changed, so the caller can
    // show the same characters as plain text.
    bool TakeTag(std::string_view tag) {
        if (tag == "br" || tag == "lt") {
            Append(tag == "br" ? "\n" : "<", CurrentStyle());
            return true;
        }
        if (tag.starts_with('/')) return Close(tag.substr(1));

        const size_t equals = tag.find('=');
        const std::string_view name = tag.substr(0, equals);
        std::string_view value = equals == tag.npos ? "" : tag.substr(equals + 1);
        if (value.size() >= 2 && value.starts_with('"') && value.ends_with('"')) {
            value = value.substr(1, value.size() - 2);
        }
        // The link number is the index that Open is about to fill. Other tags carry it too, but
        // Apply reads it for links alone.
        return name == "space" ? TakeSpace(value) : Open({name, value, static_cast<int>(_text.links.size())});
    }

    bool TakeSpace(std::string_view value) {
        const auto width = ParseQuantity(value);
        if (!width || !width->unit.empty()) return false;
        SpanStyle style = CurrentStyle();
        style.gap = width->number;
        Append("\u00A0", style);
        return true;
    }

    bool Open(const OpenTag& tag) {
        // The trial run checks the value before the tag is stored, which is why CurrentStyle can
        // ignore what Apply returns.
        SpanStyle trial;
        if (!Apply(tag, trial)) return false;
        if (tag.name == "link") _text.links.emplace_back(tag.value);
        _open.push_back(tag);
        return true;
    }

    // Closes the innermost open tag of that name, even if others were opened after it; those stay
    // open. A known name with nothing to close still counts as a tag and vanishes from the text. A
    // tag added to Apply must be named here as well, or its closing tag would be shown.
    bool Close(std::string_view name) {
        const auto tag = std::ranges::find(_open.rbegin(), _open.rend(), name, &OpenTag::name);
        if (tag != _open.rend()) _open.erase(std::prev(tag.base()));
        return name == "color" || name == "size" || name == "b" || name == "link" || name == "rotate";
    }

    static bool Apply(const OpenTag& tag, SpanStyle& style) {
        if (tag.name == "color") return (style.color = ParseColor(tag.value)).has_value();
        if (tag.name == "size") return ApplySize(tag.value, style);
        if (tag.name == "b") {
            style.isBold = true;
        } else if (tag.name == "link") {
            style.link = tag.link;
        } else if (const auto angle = ParseQuantity(tag.value); angle && tag.name == "rotate") {
            style.rotation = angle->number;
        } else {
            return false;
        }
        return true;
    }

    SpanStyle CurrentStyle() const {
        SpanStyle style;
        // Runs from the outermost tag inwards, so inner values win. Sizes do not multiply: 50%
        // inside 200% gives a factor of 0.5.
        for (const OpenTag& tag : _open) Apply(tag, style);
        return style;
    }

    StyledText _text;
    std::vector<OpenTag> _open;
};

}  // namespace

StyledText StyledText::Literal(std::string_view text) {
    StyledText literal{Unicode::ToCodePoints(text)};
    literal.styles.resize(literal.codePoints.size());
    return literal;
}

StyledText StyledText::Parse(std::string_view markup) {
    return Parser().Parse(markup);
}

std::string EscapeMarkup(std::string_view text) {
    std::string escaped;
    // Going byte by byte is sound in UTF-8, where this byte never occurs inside a longer sequence.
    // The closing bracket can stay, since it means nothing without an opening one.
    for (const char byte : text) escaped += byte == '<' ? "<lt>" : std::string(1, byte);
    return escaped;
}

}  // namespace orvale
