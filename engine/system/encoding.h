#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Bytes as printable text, and back.
namespace orvale::Encoding {

/// Two small digits a byte.
std::string ToHex(std::string_view bytes);

/// The standard alphabet, padded, on one line.
std::string ToBase64(std::string_view bytes);

/// White space is passed over; anything else out of place gives nothing.
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace orvale::Encoding
