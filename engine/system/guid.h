#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvale {

/// A 128-bit identifier; all zero until one is made or parsed.
struct Guid {
    std::array<uint8_t, 16> bytes{};

    /// A random one, of version 4.
    static Guid New();

    /// Reads exactly 32 hexadecimal digits, in either case.
    static std::optional<Guid> ParseDigits(std::string_view text);

    /// 32 small hexadecimal digits.
    std::string ToDigits() const;

    /// The same in the usual groups of 8-4-4-4-12.
    std::string ToString() const;

    bool operator==(const Guid&) const = default;
};

}  // namespace orvale
