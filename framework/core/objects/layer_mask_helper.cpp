/*
 * Translates between layer names, numbers and bit masks on top of the engine's `Layers`, with -1
 * standing for no layer.
 */
#include "framework/core/objects/layer_mask_helper.h"

#include <fmt/format.h>

#include "engine/scene/layers.h"
#include "framework/core/log/custom_logger.h"

namespace orvale::LayerMaskHelper {
namespace {

// Generic so that it can print either a name or a number.
void WarnMissing(const auto& layer) {
    CustomLogger::Warning("FrameworkWarning", "LayerMaskHelper", fmt::format("Layer \"{}\" does not exist.", layer));
}

}  // namespace

int GetLayerMask(std::string_view layerName) {
    if (layerName.empty()) return -1;
    const auto layer = Layers::Find(layerName);
    if (!layer) WarnMissing(layerName);
    return layer.value_or(-1);
}

// A layer without a name gives an empty string, after the warning.
std::string GetLayerName(int layer) {
    std::string name = Layers::Name(layer);
    if (name.empty()) WarnMissing(layer);
    return name;
}

uint32_t GetLayerMaskValue(std::string_view layerName) {
    return Layers::Mask(GetLayerMask(layerName));
}

uint32_t GetLayerMaskValue(const std::vector<std::string>& layerNames) {
    uint32_t mask = 0;
    // Bits are combined with OR, so a repeated name changes nothing and an empty list gives 0.
    for (const std::string& name : layerNames) mask |= Layers::Mask(Layers::Find(name).value_or(-1));
    return mask;
}

}  // namespace orvale::LayerMaskHelper
