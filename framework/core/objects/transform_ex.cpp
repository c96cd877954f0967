/*
 * Walks the scene tree by recursion, down through children for searches and up through parents for
 * a path. FindFirst is the one downward walk; the other searches, here and in the header, hand it
 * a predicate.
 */
#include "framework/core/objects/transform_ex.h"

#include <algorithm>

namespace orvale::TransformEx {

// A predicate that returns false for each object turns the search into a visit of all descendants,
// which is how GetAllComponentsInChildren uses it.
Ref<SceneObject> FindFirst(const Ref<SceneObject>& parent, const std::function<bool(const SceneObject&)>& predicate) {
    for (const auto& child : parent->Children()) {
        if (predicate(*child)) return child;
        if (const auto descendant = FindFirst(child, predicate)) return descendant;
    }
    return nullptr;
}

Ref<SceneObject> FindDeepChild(const Ref<SceneObject>& parent, std::string_view name) {
    return FindFirst(parent, [name](const SceneObject& object) { return object.name == name; });
}

void DestroyAllChildren(const Ref<SceneObject>& parent) {
    const auto& children = parent->Children();
    std::for_each(children.rbegin(), children.rend(), std::mem_fn(&SceneObject::Destroy));
}

float DistanceTo(const Ref<SceneObject>& a, const Ref<SceneObject>& b) {
    return glm::distance(a->WorldPosition(), b->WorldPosition());
}

Vector3 DirectionTo(const Ref<SceneObject>& from, const Ref<SceneObject>& to) {
    return Normalized(to->WorldPosition() - from->WorldPosition());
}

// For C under B under the root A, the calls climb to A and append on the way back: A, then A/B,
// then A/B/C.
std::string GetHierarchyPath(const Ref<SceneObject>& object) {
    return object->Parent() ? GetHierarchyPath(object->Parent()) + "/" + object->name : object->name;
}

}  // namespace orvale::TransformEx
