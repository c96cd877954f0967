#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// Layers by name. Asking for one that does not exist logs a warning.
namespace orvale::LayerMaskHelper {

/// The layer's number, not a mask; -1 for an unknown name, and without the warning for an empty one.
int GetLayerMask(std::string_view layerName);
std::string GetLayerName(int layer);

/// One bit for each layer that exists.
uint32_t GetLayerMaskValue(std::string_view layerName);
uint32_t GetLayerMaskValue(const std::vector<std::string>& layerNames);

}  // namespace orvale::LayerMaskHelper
