#pragma once

#include <string_view>

/// Where the player's name is kept, and what it may be spelt with.
namespace orvale::CmmonDefine {

inline constexpr std::string_view UserName = "user_name";

/// ASCII letters and digits, kana of both widths, and kanji.
constexpr bool IsAllowedNameChar(char32_t c) {
    const auto within = [c](char32_t first, char32_t last) { return c >= first && c <= last; };
    return within('A', 'Z') || within('a', 'z') || within('0', '9') || within(0x3040, 0x30FF) ||
           within(0xFF61, 0xFF9F) || within(0x4E00, 0x9FFF) || within(0x3400, 0x4DBF);
}

}  // namespace orvale::CmmonDefine
