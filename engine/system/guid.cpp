/*
 * Makes random identifiers and turns them into hexadecimal digits and back; parsing takes the form
 * without dashes.
 */
#include "engine/system/guid.h"

#include <algorithm>
#include <charconv>

#include "engine/system/crypto.h"
#include "engine/system/encoding.h"

namespace orvale {

Guid Guid::New() {
    Guid guid;
    std::ranges::copy(Crypto::RandomBytes(guid.bytes.size()), guid.bytes.begin());
    // The upper half of this byte holds the version: 0xAB becomes 0x4B. Byte 8 likewise starts
    // with the bits 10, so 0xFF becomes 0xBF.
    guid.bytes[6] = (guid.bytes[6] & 0x0F) | 0x40;
    guid.bytes[8] = (guid.bytes[8] & 0x3F) | 0x80;
    return guid;
}

std::optional<Guid> Guid::ParseDigits(std::string_view text) {
    Guid guid;
    if (text.size() != 2 * guid.bytes.size()) return std::nullopt;
    for (size_t index = 0; index < guid.bytes.size(); ++index) {
        const char* pair = &text[2 * index];
        // Parsing "4g" stops after one digit without an error, so the end pointer is compared.
        if (std::from_chars(pair, pair + 2, guid.bytes[index], 16).ptr != pair + 2) return std::nullopt;
    }
    return guid;
}

std::string Guid::ToDigits() const {
    return Encoding::ToHex(std::string(bytes.begin(), bytes.end()));
}

std::string Guid::ToString() const {
    std::string text = ToDigits();
    // Each place counts the dashes already inserted: 8, 12 + 1, 16 + 2, 20 + 3.
    for (const size_t place : {8, 13, 18, 23}) text.insert(place, 1, '-');
    return text;
}

}  // namespace orvale
