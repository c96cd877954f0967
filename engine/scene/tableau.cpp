/*
 * Turns a scene file into one plan for each root object; a fault in any of them, or an unknown
 * key, fails the load.
 */
#include "engine/scene/tableau.h"

namespace orvale {

Asset<Tableau> Tableau::Load(const AssetFile& file) {
    const DataNode document = file.Json();
    for (const auto& [key, value] : document.Members()) {
        if (key != "objects") value.Fail("a scene has no such key");
    }
    const auto tableau = MakeAsset<Tableau>();
    for (const DataNode& root : document["objects"].Elements()) tableau->roots.emplace_back(root);
    return tableau;
}

}  // namespace orvale
