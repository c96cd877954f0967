#pragma once

#include <string>
#include <string_view>

/// Texts are UTF-8 throughout; these are for the rules that count or hash UTF-16 units, and for letter case.
/// A broken sequence becomes U+FFFD. Any thread may call.
namespace orvale::Unicode {

std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view units);
std::u32string ToCodePoints(std::string_view text);
std::string FromCodePoints(std::u32string_view codePoints);

/// Well-formed text from any bytes.
std::string Repair(std::string_view bytes);

/// Letter for letter, the same in every language.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

/// Without white space of any script at either end.
std::string Trim(std::string_view text);

/// How many bytes at the start of the text are decimal digits, of any script.
size_t DecimalDigitsAt(std::string_view text);

}  // namespace orvale::Unicode
