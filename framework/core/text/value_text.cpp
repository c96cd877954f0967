/*
 * Converts values to text and back without regard to the device's culture, so stored text reads
 * the same everywhere. Reading trims blanks first, then picks a parser by type: strings are
 * returned as they are, booleans ignore case, and numbers must match to their last character. Only
 * real numbers may contain thousands commas.
 */
#include "framework/core/text/value_text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace orvale {
namespace {

std::string RealToText(double value, int digits) {
    // Handled apart because fmt would write "NAN" and "INF" under this format.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return fmt::format("{:.{}G}", value, digits);
}

std::string_view WithoutBlanks(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

/// A comma that does not stand before three digits stays, and spoils the number: "0,5" must not read as 5.
std::string WithoutThousandsCommas(std::string_view number) {
    std::string plain(number);
    size_t groupEnd = std::min(plain.find_first_of(".eE"), plain.size());
    // Works from right to left, and after an erase the old comma's position is the end of the next
    // group. "1,234,567.8" starts at 9, loses the comma at 5, then the one at 1, and gives
    // "1234567.8".
    for (; groupEnd > 4 && plain[groupEnd - 4] == ','; groupEnd -= 4) plain.erase(groupEnd - 4, 1);
    return plain;
}

std::optional<bool> ParseBool(std::string_view text) {
    const auto is = [text](std::string_view word) {
        // Only the text is lowered, so `word` must be lower case already. The `unsigned char`
        // matters, as `tolower` is undefined for negative values.
        return std::ranges::equal(text, word, {}, [](unsigned char letter) { return std::tolower(letter); });
    };
    if (is("true")) return true;
    if (is("false")) return false;
    return std::nullopt;
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    // `from_chars` accepts no plus sign, so one is removed. "+-5" keeps its plus and therefore
    // fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const char* end = text.data() + text.size();
    // Success also requires that the whole text was used: "12abc" gives nothing, and neither does
    // a number too large for `T`.
    if (std::from_chars(text.data(), end, value) != std::from_chars_result{end, std::errc()}) return std::nullopt;
    return value;
}

}  // namespace

std::string ToText(float value) {
    return RealToText(value, 7);
}

std::string ToText(double value) {
    // At 15 significant digits 0.1 + 0.2 is written "0.3", so the last bits of a double may not
    // survive the trip.
    return RealToText(value, 15);
}

template <Parsable T>
std::optional<T> ParseText(std::string_view text) {
    if constexpr (std::same_as<T, std::string>) {
        return std::string(text);
    } else if constexpr (std::same_as<T, bool>) {
        return ParseBool(WithoutBlanks(text));
    } else if constexpr (std::integral<T>) {
        return ParseNumber<T>(WithoutBlanks(text));
    } else {
        return ParseNumber<T>(WithoutThousandsCommas(WithoutBlanks(text)));
    }
}

// The template's body is visible only here, so another type needs its own line or its callers will
// not link.
template std::optional<bool> ParseText(std::string_view);
template std::optional<int> ParseText(std::string_view);
template std::optional<int64_t> ParseText(std::string_view);
template std::optional<float> ParseText(std::string_view);
template std::optional<double> ParseText(std::string_view);
template std::optional<std::string> ParseText(std::string_view);

}  // namespace orvale
