/*
 * Writes text tags and replaces them with looked-up texts. The scan goes from one opening bracket
 * to the next and tries to read a tag there. A tag is resolved and skipped as a whole; any other
 * bracket is copied alone and the scan goes on right behind it, so ordinary markup passes through
 * unchanged.
 */
#include "framework/presentation/localization/text_tags.h"

#include <charconv>
#include <optional>

#include <fmt/format.h>

#include "engine/system/unicode.h"

namespace orvale {
namespace {

constexpr size_t None = std::string_view::npos;

// The views point into the scanned text, so a tag must not outlive it. `length` counts both
// brackets: 6 for `<1001>`.
struct Tag {
    std::string_view digits;
    std::string_view fallback;
    size_t length;
};

/// The place of the bracket that ends a fallback.
size_t FindFallbackEnd(std::string_view text, size_t at) {
    // Each round jumps over one whole markup tag. In `<1001|<b>Hi</b>>` it passes `<b>` and `</b>`
    // and stops at the last bracket, index 15.
    while ((at = text.find_first_of("<>", at)) != None && text[at] == '<') {
        const size_t markupEnd = text.find('>', at);
        // Markup that is never closed, or an empty `<>`, makes the whole tag unreadable.
        if (markupEnd == None || markupEnd == at + 1) return None;
        at = markupEnd + 1;
    }
    return at;
}

/// `text` begins with an opening bracket.
std::optional<Tag> ReadTag(std::string_view text) {
    const size_t idEnd = 1 + Unicode::DecimalDigitsAt(text.substr(1));
    // `idEnd` is the index just past the digits: 1 means that there are none, and the text's size
    // that it breaks off after them.
    if (idEnd == 1 || idEnd == text.size()) return std::nullopt;

    const std::string_view digits = text.substr(1, idEnd - 1);
    if (text[idEnd] == '>') return Tag{digits, "[Undefined]", idEnd + 1};

    const size_t end = text[idEnd] == '|' ? FindFallbackEnd(text, idEnd) : None;
    if (end == None) return std::nullopt;
    // For `<1001|Hi>`, `idEnd` is 5 and `end` is 8, so the fallback is the 2 characters from index
    // 6 and the length is 9.
    return Tag{digits, text.substr(idEnd + 1, end - idEnd - 1), end + 1};
}

std::string Resolve(const Tag& tag, const std::function<std::string(TextId)>& lookUp) {
    // Digits of another script, and a number beyond 64 bits, name no row.
    TextId id;
    const char* const end = tag.digits.data() + tag.digits.size();
    // Comparing `ptr` with `end` also refuses digits that begin in ASCII and go on in another
    // script, which would otherwise be read as a shorter id.
    const auto parsed = std::from_chars(tag.digits.data(), end, id.value);
    const std::string text = parsed.ec == std::errc() && parsed.ptr == end ? lookUp(id) : "";
    // An explicit but empty fallback, as in `<1001|>`, gives nothing; "[Undefined]" is only for a
    // tag without a bar.
    return text.empty() ? std::string(tag.fallback) : text;
}

}  // namespace

std::string CreateLocalizationTag(TextId id, std::string_view fallback) {
    return fallback.empty() ? fmt::format("<{}>", id.value) : fmt::format("<{}|{}>", id.value, fallback);
}

std::string ResolveTextTags(std::string_view input, const std::function<std::string(TextId)>& lookUp) {
    std::string output;
    for (size_t open = input.find('<'); open != None; open = input.find('<')) {
        output += input.substr(0, open);
        const std::optional<Tag> tag = ReadTag(input.substr(open));
        output += tag ? Resolve(*tag, lookUp) : "<";
        // Dropping just the bracket when no tag was read lets a tag further inside be found, as in
        // `<b<1001>`.
        input.remove_prefix(open + (tag ? tag->length : 1));
    }
    return output += input;
}

}  // namespace orvale
