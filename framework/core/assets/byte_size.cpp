/*
 * Converts byte counts to larger units and to short texts. Resolve picks the unit, In divides by
 * it, and Format writes the number under a pattern of 0 and # before ToString adds the suffix.
 */
#include "framework/core/assets/byte_size.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/system/culture.h"

namespace orvale::ByteSize {
namespace {

struct Unit {
    int64_t bytes;
    std::string_view suffix;
};

constexpr Unit Bytes{1, "B"}, Kilobytes{BytesPerKB, "KB"}, Megabytes{BytesPerMB, "MB"}, Gigabytes{BytesPerGB, "GB"};

// `otherwise` serves values outside the enumeration. Auto tries the largest unit first: 1536
// misses GB and MB but reaches KB. Zero and negative counts reach none and stay in bytes.
Unit Resolve(int64_t bytes, ByteSizeUnit unit, Unit otherwise) {
    if (unit == ByteSizeUnit::KB) return Kilobytes;
    if (unit == ByteSizeUnit::MB) return Megabytes;
    if (unit == ByteSizeUnit::GB) return Gigabytes;
    if (unit != ByteSizeUnit::Auto) return otherwise;
    for (const Unit candidate : {Gigabytes, Megabytes, Kilobytes}) {
        if (bytes >= candidate.bytes) return candidate;
    }
    return Bytes;
}

float In(Unit unit, int64_t bytes) {
    return static_cast<float>(bytes) / static_cast<float>(unit.bytes);
}

/// Halves round away from zero; the decimal separator is the device's.
std::string Format(long double value, std::string_view pattern) {
    const std::string_view whole = pattern.substr(0, pattern.find('.'));
    // The clamp keeps substr in range when the pattern has no point, which leaves the fraction
    // empty.
    const std::string_view fraction = pattern.substr(std::min(whole.size() + 1, pattern.size()));
    const size_t leastWhole = whole.size() - std::min(whole.find('0'), whole.size());
    // Without a 0 in the fraction, rfind gives npos, and adding 1 wraps it to 0.
    const size_t leastDecimals = fraction.rfind('0') + 1;

    // Works on an integer text: 1.5 under "0.##" becomes 150, loses its last 0 and gets the
    // separator back as 1.5. Zero becomes an empty text, padded to "000" and trimmed to "0".
    const long double scaled = std::round(std::abs(value) * std::pow(10.0L, fraction.size()));
    std::string digits = scaled > 0 ? fmt::format("{:.0f}", scaled) : "";
    digits = fmt::format("{:0>{}}", digits, leastWhole + fraction.size());
    size_t decimals = fraction.size();
    for (; decimals > leastDecimals && digits.ends_with('0'); --decimals) digits.pop_back();
    if (decimals > 0) digits.insert(digits.size() - decimals, Culture::Current().DecimalSeparator());
    // A negative value that rounds to zero gets no minus sign.
    return (value < 0 && scaled > 0 ? "-" : "") + digits;
}

}  // namespace

Components ToComponents(int64_t bytes) {
    return {static_cast<int>(bytes / BytesPerGB), static_cast<int>(bytes % BytesPerGB / BytesPerMB),
            static_cast<int>(bytes % BytesPerMB / BytesPerKB)};
}

float ToFloat(int64_t bytes, ByteSizeUnit unit) {
    return In(Resolve(bytes, unit, Gigabytes), bytes);
}

float ToFloatAuto(int64_t bytes) {
    return ToFloat(bytes, ByteSizeUnit::Auto);
}

std::string ToString(int64_t bytes, ByteSizeUnit unit, std::string_view format) {
    const Unit chosen = Resolve(bytes, unit, Bytes);
    // Plain bytes skip the float division, which would turn 16777217 into 16777216.
    const long double value = chosen.bytes == 1 ? static_cast<long double>(bytes) : In(chosen, bytes);
    return Format(value, format).append(chosen.suffix);
}

std::string ToStringAuto(int64_t bytes, std::string_view format) {
    return ToString(bytes, ByteSizeUnit::Auto, format);
}

}  // namespace orvale::ByteSize
