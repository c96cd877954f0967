#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

/// Helpers on an object's place in the tree and in the world. Searches go depth first, a parent before its children.
namespace orvale::TransformEx {

/// `parent` itself is never a candidate.
Ref<SceneObject> FindFirst(const Ref<SceneObject>& parent, const std::function<bool(const SceneObject&)>& predicate);
Ref<SceneObject> FindDeepChild(const Ref<SceneObject>& parent, std::string_view name);

/// The first `T` of each object that has one.
template <class T>
std::vector<Ref<T>> GetAllComponentsInChildren(const Ref<SceneObject>& parent, bool isIncludeSelf = false,
                                               bool includeInactive = true) {
    std::vector<Ref<T>> found;
    const auto collect = [&](const SceneObject& object) {
        const Ref<T> component = object.GetComponent<T>();
        if (component && (includeInactive || object.IsActiveInHierarchy())) found.push_back(component);
        return false;
    };
    if (isIncludeSelf) collect(*parent);
    FindFirst(parent, collect);
    return found;
}

/// `parent` and its descendants, as far as they have a `T`.
template <class T>
std::vector<Ref<SceneObject>> FindAllWithComponent(const Ref<SceneObject>& parent, bool isIncludeInactive = true) {
    std::vector<Ref<SceneObject>> objects;
    for (const Ref<T>& component : GetAllComponentsInChildren<T>(parent, true, isIncludeInactive)) {
        objects.push_back(component.template As<Component>()->Owner());
    }
    return objects;
}

/// The last child first.
void DestroyAllChildren(const Ref<SceneObject>& parent);

float DistanceTo(const Ref<SceneObject>& a, const Ref<SceneObject>& b);

/// Of length 1, or zero when the two stand in one place.
Vector3 DirectionTo(const Ref<SceneObject>& from, const Ref<SceneObject>& to);

/// The names from the root down, joined by "/".
std::string GetHierarchyPath(const Ref<SceneObject>& object);

}  // namespace orvale::TransformEx
