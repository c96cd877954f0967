/*
 * Walks the tree from the root down, parents before children, applying one assignment to each
 * object within the depth limit.
 */
#include "framework/core/objects/hierarchy_property_assigner.h"

#include "framework/core/objects/layer_mask_helper.h"

namespace orvale::HierarchyPropertyAssigner {
namespace {

// The root has depth 0. With a `maxDepth` of 1 its children are still set, and grandchildren, at
// depth 2, end the walk. With -1 even the root is too deep.
void Walk(SceneObject& object, int depth, int maxDepth, const auto& assign) {
    if (maxDepth != 0 && depth > maxDepth) return;
    assign(object);
    for (const auto& child : object.Children()) Walk(*child, depth + 1, maxDepth, assign);
}

}  // namespace

void SetTagRecursively(const Ref<SceneObject>& root, std::string_view tag, int maxDepth) {
    if (!tag.empty()) Walk(*root, 0, maxDepth, [tag](SceneObject& object) { object.tag = tag; });
}

void SetLayerRecursively(const Ref<SceneObject>& root, int layer, int maxDepth) {
    Walk(*root, 0, maxDepth, [layer](SceneObject& object) { object.layer = layer; });
}

void SetLayerRecursively(const Ref<SceneObject>& root, std::string_view layerName, int maxDepth) {
    // An unknown name gives -1, which must not be stored as a layer.
    if (const int layer = LayerMaskHelper::GetLayerMask(layerName); layer >= 0)
        SetLayerRecursively(root, layer, maxDepth);
}

}  // namespace orvale::HierarchyPropertyAssigner
