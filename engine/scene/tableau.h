#pragma once

#include <vector>

#include "engine/scene/object_plan.h"

namespace orvale {

/// A scene file: a ".tableau", which lists its root objects under "objects".
struct Tableau {
    std::vector<ObjectPlan> roots;

    static Asset<Tableau> Load(const AssetFile& file);
};

}  // namespace orvale
