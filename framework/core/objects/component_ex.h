#pragma once

#include <vector>

#include "engine/ui/canvas.h"
#include "framework/core/objects/scene_object_ex.h"

/// The helpers on scene objects, reached from one of their components.
namespace orvale::ComponentEx {

using SceneObjectEx::SetActiveSafe;

template <class T>
Ref<T> GetOrAddComponent(const Ref<Component>& self) {
    return SceneObjectEx::GetOrAddComponent<T>(self->Owner());
}

template <class T>
void RemoveComponent(const Ref<Component>& self) {
    SceneObjectEx::RemoveComponent<T>(self->Owner());
}

inline void SetLayerRecursively(const Ref<Component>& self, int layer) {
    SceneObjectEx::SetLayerRecursively(self->Owner(), layer);
}

inline std::vector<Ref<SceneObject>> GetChildren(const Ref<Component>& self) {
    const SceneObject::List& children = self->Owner()->Children();
    return {children.begin(), children.end()};
}

inline Ref<SceneObject> GetRootObject(const Ref<Component>& self) {
    return self->Owner()->Root();
}
inline Ref<SceneObject> GetRootTransform(const Ref<Component>& self) {
    return GetRootObject(self);
}

/// The first active one in the whole tree that the component stands in.
inline Ref<Canvas> FindRootCanvas(const Ref<Component>& self) {
    return GetRootObject(self)->GetComponentInChildren<Canvas>();
}

}  // namespace orvale::ComponentEx
