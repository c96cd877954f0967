#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The names of the 32 layers, which "Assets/Settings/Layers.asset" lists in order.
namespace orvale::Layers {

inline constexpr int Count = 32;
inline constexpr uint32_t All = ~uint32_t{0};

std::optional<int> Find(std::string_view name);

/// Empty for a layer without a name.
std::string Name(int layer);

constexpr uint32_t Mask(int layer) {
    return layer >= 0 && layer < Count ? uint32_t{1} << layer : 0;
}

}  // namespace orvale::Layers
