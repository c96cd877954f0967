#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace orvale {

/// Helpers on scene objects. The first two take a missing object, and are wanted so often that they need no prefix.
inline namespace SceneObjectEx {

/// Sets the object's own flag; does nothing when the object is missing or destroyed.
void SetActiveSafe(const Ref<SceneObject>& self, bool isActive);

/// The same for a component's object.
template <std::derived_from<Component> T>
void SetActiveSafe(const Ref<T>& self, bool isActive) {
    if (self) SetActiveSafe(self->Owner(), isActive);
}

template <class T>
bool IsValid(const Ref<T>& self) {
    return static_cast<bool>(self);
}

template <class T>
Ref<T> GetOrAddComponent(const Ref<SceneObject>& self) {
    const Ref<T> existing = self->GetComponent<T>();
    return existing ? existing : self->AddComponent<T>();
}

template <class T>
void RemoveComponent(const Ref<SceneObject>& self) {
    if (const Ref<T> component = self->GetComponent<T>()) component->DestroyComponent();
}

/// A scene object is its own transform here, so the two give the same parent; none for a root.
inline Ref<SceneObject> GetParentObject(const Ref<SceneObject>& self) {
    return self->Parent();
}
inline Ref<SceneObject> GetParentTransform(const Ref<SceneObject>& self) {
    return self->Parent();
}

/// Among the direct children only.
Ref<SceneObject> FindChildByName(const Ref<SceneObject>& self, std::string_view name);
Ref<SceneObject> FindChildByTag(const Ref<SceneObject>& self, std::string_view tag);

/// Depth first, so an earlier child's descendant comes before a later child.
Ref<SceneObject> FindChildRecursiveByName(const Ref<SceneObject>& self, std::string_view name);

void DestroyAllChildren(const Ref<SceneObject>& self);
void SetLayerRecursively(const Ref<SceneObject>& self, int layer);

}  // namespace SceneObjectEx

}  // namespace orvale
