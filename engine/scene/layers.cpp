/*
 * Translates between a layer's name and its position in the settings asset's list.
 */
#include "engine/scene/layers.h"

#include <algorithm>

#include "engine/assets/catalogue.h"

namespace orvale::Layers {
namespace {

struct Settings {
    std::vector<std::string> names;

    ORVALE_RECORD(Settings, names)
};

struct LoadedSettings {
    Asset<Settings> settings = Catalogue::Instance().Load<Settings>("Assets/Settings/Layers.asset");
};

const std::vector<std::string>& Names() {
    return Service<LoadedSettings>().settings->names;
}

}  // namespace

std::optional<int> Find(std::string_view name) {
    const auto found = std::ranges::find(Names(), name);
    // With the names "Default", "" and "Water", "Water" gives 2, but "" gives nothing rather than
    // the unnamed layer 1.
    if (name.empty() || found == Names().end()) return std::nullopt;
    return static_cast<int>(found - Names().begin());
}

std::string Name(int layer) {
    return layer >= 0 && layer < std::ssize(Names()) ? Names()[layer] : "";
}

}  // namespace orvale::Layers
