#pragma once

#include <string_view>

#include "engine/scene/component.h"

/// Sets a tag or a layer on an object and `maxDepth` generations below it: on all of them for 0, and on nothing at all
/// for less. An empty tag or an unknown layer name changes nothing.
namespace orvale::HierarchyPropertyAssigner {

void SetTagRecursively(const Ref<SceneObject>& root, std::string_view tag, int maxDepth = 1);
void SetLayerRecursively(const Ref<SceneObject>& root, int layer, int maxDepth = 1);
void SetLayerRecursively(const Ref<SceneObject>& root, std::string_view layerName, int maxDepth = 1);

}  // namespace orvale::HierarchyPropertyAssigner
