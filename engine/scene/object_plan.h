#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/component_registry.h"

namespace orvale {

class Mould;

/// What a scene or template file says about one object, checked and with every asset it names in memory, so that
/// building from it reads no file.
struct ObjectPlan {
    struct ComponentPlan {
        /// The class's name, followed by "#" and anything where an object has two of a class.
        std::string key;
        const ComponentType* type;

        /// Null to remove the component that the template gave.
        DataNode fields;
    };

    /// `path` names the object that the plan changes, when it is an override.
    explicit ObjectPlan(const DataNode& node, std::string path = {});

    DataNode source;
    std::string path;
    Asset<Mould> mould;
    std::vector<ComponentPlan> components;
    std::vector<ObjectPlan> children;
    std::vector<ObjectPlan> overrides;
    std::vector<std::shared_ptr<void>> assets;

private:
    void AddComponent(const std::string& key, const DataNode& fields);
};

}  // namespace orvale
