#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/object_plan.h"

namespace orvale {

/// Turns plans into object trees that are complete but not yet part of the world, so a fault leaves nothing behind.
class SceneBuilder {
public:
    static SceneObject::List Build(std::span<const ObjectPlan> roots);

private:
    /// The fields of one component, read only once every object that they could name exists.
    struct Filling {
        std::shared_ptr<Component> component;
        const ObjectPlan::ComponentPlan* plan;

        /// The root of the file that wrote them, beyond which their references cannot see; null for the outermost file.
        SceneObject* scope;
    };

    void Apply(const ObjectPlan& plan, SceneObject& object, SceneObject* scope);
    void ApplyProperties(const DataNode& source, SceneObject& object);
    void ApplyComponent(const ObjectPlan::ComponentPlan& plan, SceneObject& object, SceneObject* scope);
    void Fill(const Filling& filling);
    SceneObject& Resolve(std::string_view path, SceneObject& from, SceneObject* scope);

    SceneObject::List _roots;
    std::map<std::pair<const SceneObject*, std::string>, std::shared_ptr<Component>> _components;
    std::vector<Filling> _fillings;
};

}  // namespace orvale
