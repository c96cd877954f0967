/*
 * Converts, repairs and maps text by way of ICU's UTF-16 strings. Functions that take UTF-8 decode
 * it first, which replaces broken sequences, and those that give UTF-8 encode at the end, so
 * `Repair` is merely the two in a row. `DecimalDigitsAt` differs: it walks the UTF-8 bytes in
 * place, because its answer is a count of them.
 */
#include "engine/system/unicode.h"

#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

namespace orvale::Unicode {
namespace {

icu::UnicodeString Decode(std::string_view text) {
    return icu::UnicodeString::fromUTF8({text.data(), static_cast<int32_t>(text.size())});
}

std::string Encode(const icu::UnicodeString& units) {
    std::string text;
    return units.toUTF8String(text);
}

// Maps one code point to exactly one, so a letter whose capital form is two letters stays as it
// is: "ß" is still "ß" after `ToUpper`.
std::string MapLetters(std::string_view text, UChar32 (*map)(UChar32)) {
    const icu::UnicodeString units = Decode(text);
    icu::UnicodeString mapped;
    // The index counts UTF-16 units, and `moveIndex32` steps over a surrogate pair whole: past
    // U+1F600 it goes from 0 to 2.
    for (int32_t at = 0; at < units.length(); at = units.moveIndex32(at, 1)) mapped.append(map(units.char32At(at)));
    return Encode(mapped);
}

}  // namespace

std::u16string ToUtf16(std::string_view text) {
    const icu::UnicodeString units = Decode(text);
    // The length is passed because ICU's buffer need not end in a zero.
    return {units.getBuffer(), static_cast<size_t>(units.length())};
}

std::string ToUtf8(std::u16string_view units) {
    return Encode({units.data(), static_cast<int32_t>(units.size())});
}

std::u32string ToCodePoints(std::string_view text) {
    const auto units = icu::UnicodeString::fromUTF8(text);
    std::u32string codePoints;
    for (int32_t index = 0; index < units.length(); index = units.moveIndex32(index, 1)) {
        codePoints += static_cast<char32_t>(units.char32At(index));
    }
    return codePoints;
}

std::string FromCodePoints(std::u32string_view codePoints) {
    icu::UnicodeString units;
    for (const char32_t codePoint : codePoints) units.append(static_cast<UChar32>(codePoint));
    std::string text;
    return units.toUTF8String(text);
}

std::string Repair(std::string_view bytes) {
    return Encode(Decode(bytes));
}

std::string ToUpper(std::string_view text) {
    return MapLetters(text, u_toupper);
}

std::string ToLower(std::string_view text) {
    return MapLetters(text, u_tolower);
}

std::string Trim(std::string_view text) {
    const std::u16string units = ToUtf16(text);
    // Only a view, so `units` must outlive it. Testing single units is enough, since no white
    // space character needs a surrogate pair.
    std::u16string_view kept = units;
    while (!kept.empty() && u_isUWhiteSpace(kept.front())) kept.remove_prefix(1);
    while (!kept.empty() && u_isUWhiteSpace(kept.back())) kept.remove_suffix(1);
    return ToUtf8(kept);
}

size_t DecimalDigitsAt(std::string_view text) {
    const auto length = static_cast<int32_t>(text.size());
    int32_t digitsEnd = 0;
    for (int32_t at = 0; at < length;) {
        UChar32 codePoint = 0;
        // Moves `at` past the sequence, and gives a negative code point when it is broken.
        U8_NEXT(text.data(), at, length, codePoint);
        if (codePoint < 0 || !u_isdigit(codePoint)) break;
        // Moves only after a digit, so what stopped the loop is not counted: "12a" gives 2, and
        // two Arabic-Indic digits of two bytes each give 4.
        digitsEnd = at;
    }
    return static_cast<size_t>(digitsEnd);
}

}  // namespace orvale::Unicode
