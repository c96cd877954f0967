/*
 * Turns colour text into a `Color` and back. `ToHex` writes no '#', which `Parse` insists on, so
 * its output needs one added before it can be read again.
 */
#include "engine/maths/color.h"

#include <charconv>
#include <cstdint>

#include <fmt/format.h>

#include "engine/maths/scalar.h"

namespace orvale {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    const char* end = text.data() + text.size();
    uint32_t bits = 0;
    // A character that is not a hex digit stops the scan early and fails the whole text.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // Six digits get full alpha: 0xFF8000 becomes 0xFF8000FF.
    if (text.size() == 7) bits = bits << 8 | 0xFF;
    return FromBytes(bits >> 24, bits >> 16 & 0xFF, bits >> 8 & 0xFF, bits & 0xFF);
}

std::string Color::ToHex() const {
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255.f); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

}  // namespace orvale
