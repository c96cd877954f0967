/*
 * Writes bytes as hexadecimal or Base64 and reads Base64 back, using OpenSSL's block coder with
 * stricter checks around it.
 */
#include "engine/system/encoding.h"

#include <fmt/format.h>
#include <openssl/evp.h>

namespace orvale::Encoding {

std::string ToHex(std::string_view bytes) {
    std::string text;
    // Unsigned, since a signed byte above 0x7F would be written as a negative number.
    for (const unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
    return text;
}

std::string ToBase64(std::string_view bytes) {
    // Rounds up to whole groups of three: 4 bytes need 8 characters. The coder's closing zero
    // falls on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), reinterpret_cast<const unsigned char*>(bytes.data()),
                    static_cast<int>(bytes.size()));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char digit) { return std::string_view(" \t\r\n").find(digit) != std::string_view::npos; });

    // The library takes "=" anywhere for a zero, and leaves the padding's bytes in its result.
    const size_t padding = digits.ends_with("==") ? 2 : digits.ends_with('=') ? 1 : 0;
    const size_t firstMark = digits.find_first_of("=-");
    // "QUI=" passes, its first mark at 3 being the padding; "Q=I=" has one at 1 and fails.
    if (digits.size() % 4 != 0 || firstMark < digits.size() - padding) return std::nullopt;

    std::string bytes(digits.size() / 4 * 3, '\0');
    const int count =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                        reinterpret_cast<const unsigned char*>(digits.data()), static_cast<int>(digits.size()));
    if (count != static_cast<int>(bytes.size())) return std::nullopt;
    // "QUI=" decodes to three bytes, of which the last is padding, leaving "AB".
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace orvale::Encoding
