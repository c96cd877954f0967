/*
 * Helpers for switching, searching, clearing and relabelling a scene object's subtree. Apart from
 * `SetActiveSafe`, those that work on `self` directly need a reference to a living object.
 */
#include "framework/core/objects/scene_object_ex.h"

#include <algorithm>

#include "framework/core/objects/transform_ex.h"

namespace orvale {
// Being inline, its functions can be called from `orvale` with or without the namespace's name.
inline namespace SceneObjectEx {
namespace {

// The member pointer chooses the text to compare, so names and tags share one search. It looks at
// direct children only and returns the first match, or an unset reference.
Ref<SceneObject> FindChildBy(const SceneObject& parent, std::string SceneObject::* label, std::string_view wanted) {
    const auto child = std::ranges::find(parent.Children(), wanted, label);
    return child != parent.Children().end() ? *child : nullptr;
}

}  // namespace

void SetActiveSafe(const Ref<SceneObject>& self, bool isActive) {
    // Skips the call when the object's own flag already has the wanted value.
    if (self && self->IsActiveSelf() != isActive) self->SetActive(isActive);
}

Ref<SceneObject> FindChildByName(const Ref<SceneObject>& self, std::string_view name) {
    return FindChildBy(*self, &SceneObject::name, name);
}

Ref<SceneObject> FindChildByTag(const Ref<SceneObject>& self, std::string_view tag) {
    return FindChildBy(*self, &SceneObject::tag, tag);
}

Ref<SceneObject> FindChildRecursiveByName(const Ref<SceneObject>& self, std::string_view name) {
    return TransformEx::FindDeepChild(self, name);
}

void DestroyAllChildren(const Ref<SceneObject>& self) {
    for (const auto& child : self->Children()) child->Destroy();
}

void SetLayerRecursively(const Ref<SceneObject>& self, int layer) {
    // Includes the object itself and has no depth limit.
    self->layer = layer;
    for (const auto& child : self->Children()) SetLayerRecursively(child, layer);
}

}  // namespace SceneObjectEx
}  // namespace orvale
