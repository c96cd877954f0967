/*
 * Translates between scene kinds and their names through the described enumerators, so no separate
 * table of names is needed.
 */
#include "framework/core/scenes/scene_info.h"

#include <stdexcept>

#include <fmt/format.h>

namespace orvale::SceneInfo {

// The kind's value serves as an index, so `BOOST_DESCRIBE_ENUM` must list the scenes in the order
// of the enum, without gaps.
std::string GetName(Kind kind) {
    return std::string(Enumerators<Kind>().at(static_cast<size_t>(kind)).name);
}

Kind GetKind(std::string_view name) {
    if (const auto kind = ParseEnum<Kind>(name)) return *kind;
    throw std::invalid_argument(fmt::format("Scene name '{}' is not defined in Names array.", name));
}

std::vector<std::string> GetNames() {
    std::vector<std::string> names;
    for (const auto& scene : Enumerators<Kind>()) names.emplace_back(scene.name);
    return names;
}

}  // namespace orvale::SceneInfo
