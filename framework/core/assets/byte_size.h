#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/enum_names.h"

namespace orvale {

/// `Auto` is the largest unit that the value reaches, or plain bytes.
enum class ByteSizeUnit : int32_t { Auto, KB, MB, GB };
BOOST_DESCRIBE_ENUM(ByteSizeUnit, Auto, KB, MB, GB)

/// Byte counts in larger units, and as short texts such as "1.5MB".
namespace ByteSize {

inline constexpr int64_t BytesPerKB = 1024;
inline constexpr int64_t BytesPerMB = 1024 * BytesPerKB;
inline constexpr int64_t BytesPerGB = 1024 * BytesPerMB;

struct Components {
    int gb, mb, kb;

    bool operator==(const Components&) const = default;
};

constexpr int64_t From(int gb, int mb = 0, int kb = 0) {
    return gb * BytesPerGB + mb * BytesPerMB + kb * BytesPerKB;
}

Components ToComponents(int64_t bytes);

float ToFloat(int64_t bytes, ByteSizeUnit unit = ByteSizeUnit::GB);
float ToFloatAuto(int64_t bytes);

/// In `format`, a 0 is a digit that is always written and a # one that is written only where it matters.
std::string ToString(int64_t bytes, ByteSizeUnit unit = ByteSizeUnit::GB, std::string_view format = "0.##");
std::string ToStringAuto(int64_t bytes, std::string_view format = "0.##");

}  // namespace ByteSize

}  // namespace orvale
