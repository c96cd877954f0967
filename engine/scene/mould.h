#pragma once

#include "engine/scene/object_plan.h"

namespace orvale {

/// An object template: a ".mould" file, which holds one object with everything below it.
class Mould {
public:
    explicit Mould(const DataNode& root) : _plan(root) {}

    static Asset<Mould> Load(const AssetFile& file) { return MakeAsset<Mould>(file.Json()); }

    /// Builds the object under `parent`, or at the root of the main scene. Its creation hooks run inside the call.
    Ref<SceneObject> Instantiate(Ref<SceneObject> parent = {}) const;

    const ObjectPlan& Plan() const { return _plan; }

private:
    ObjectPlan _plan;
};

}  // namespace orvale
