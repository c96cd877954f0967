/*
 * Checks one object's data while it loads and sorts it into the parts that `SceneBuilder` applies
 * later. Children and overrides become plans of their own, recursively. Name, tag, layer, active
 * and transform stay in `source` and are read again at build time.
 */
#include "engine/scene/object_plan.h"

#include "engine/scene/mould.h"

namespace orvale {

ObjectPlan::ObjectPlan(const DataNode& node, std::string path) : source(node), path(std::move(path)) {
    for (const auto& [key, value] : node.Members()) {
        if (key == "name" || key == "tag" || key == "layer") {
            // The result is dropped; whether the layer exists is only looked up by the builder.
            value.Text();
        } else if (key == "active") {
            value.Bool();
        } else if (const Field* field = FindField(FieldsOf<Transform>(), key)) {
            field->type->check(value);
        } else if (key == "mould") {
            mould = value.As<Asset<Mould>>();
        } else if (key == "components") {
            for (const auto& [type, fields] : value.Members()) AddComponent(type, fields);
        } else if (key == "children") {
            for (const DataNode& child : value.Elements()) children.emplace_back(child);
        } else if (key == "overrides") {
            for (const auto& [target, changes] : value.Members()) overrides.emplace_back(changes, target);
        } else {
            value.Fail("an object has no such key");
        }
    }
}

void ObjectPlan::AddComponent(const std::string& key, const DataNode& fields) {
    // "Box#2" looks up "Box"; without a "#" the whole key is the name.
    const ComponentType* type = ComponentRegistry::Find(key.substr(0, key.find('#')));
    if (!type) fields.Fail("there is no such component");
    components.push_back({key, type, fields});
    if (fields.IsNull()) return;

    // Passes each load on to the node's own links and keeps a shared pointer, so the asset stays
    // in memory as long as the plan.
    const auto loadAndKeep = [&](const AssetType& assetType, const std::string& address) {
        return assets.emplace_back(fields.Links().loadAsset(assetType, address));
    };
    CheckFields(fields.WithLinks({.loadAsset = loadAndKeep}), type->fields);
}

}  // namespace orvale
