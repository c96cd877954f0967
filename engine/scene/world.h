#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/service.h"
#include "engine/scene/component.h"

namespace orvale {

/// One loaded scene. It is destroyed, and its objects with it, when it is unloaded or replaced.
class Scene final : public Object {
public:
    explicit Scene(std::string name) : name(std::move(name)) {}

    /// Its file's name without folder and extension.
    const std::string name;

private:
    friend class World;
};

/// The service that owns every scene and object and calls the components' hooks, in the order they were created.
/// Scenes come and go through scene_loading.h.
class World {
public:
    World();

    static World& Instance() { return Service<World>(); }

    const SceneObject::List& Roots() const { return _roots; }
    const std::vector<std::shared_ptr<Component>>& Components() const { return _components; }

    /// The scene last loaded alone, which receives new roots.
    Ref<Scene> MainScene() const { return _scenes.front(); }
    Ref<Scene> FindScene(std::string_view name) const;

    /// Grows whenever an object or component is added, removed, moved, enabled or disabled.
    uint64_t Revision() const { return _revision; }

    /// Grows only when a component is added or removed.
    uint64_t ComponentsRevision() const { return _componentsRevision; }

    /// Takes in newly built trees, under `parent` or as roots of the main scene, and runs their first hooks.
    void Admit(const SceneObject::List& trees, const Ref<SceneObject>& parent);

    /// The same for a whole scene. Unless it is added, it first destroys all that is not kept across scenes.
    Ref<Scene> AdmitScene(std::string name, const SceneObject::List& trees, bool isAdded);
    void RemoveScene(const Ref<Scene>& scene);

    void NotifyRendered();
    void NotifyPause(bool isInBackground);
    void NotifyFocus(bool hasFocus);
    void NotifyQuit();
    void DestroyEverything();

private:
    friend class Component;
    friend class SceneObject;

    void NoteChange() { ++_revision; }
    void Plant(const SceneObject::List& trees, SceneObject* parent, const Ref<Scene>& scene);
    void Awaken(const std::vector<std::shared_ptr<Component>>& components);
    void ForEachComponent(auto&& visit);
    void CallRunning(void (Component::*hook)());
    void Update();
    void DestroyDoomed();
    void DestroyNow(SceneObject& object);
    void DestroyNow(Component& component);

    /// The main scene first.
    std::vector<std::shared_ptr<Scene>> _scenes{std::make_shared<Scene>("")};
    SceneObject::List _roots;
    std::vector<std::shared_ptr<Component>> _components;
    std::vector<Ref<SceneObject>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
    uint64_t _revision = 0;
    uint64_t _componentsRevision = 0;
    std::vector<ScopedSubscription> _phases;
};

namespace detail {

/// Remembers the components that are a `T`, so that a search every frame costs next to nothing.
template <class T>
class ComponentIndex {
public:
    struct Entry {
        Ref<T> ref;
        const Component* component;

        bool Counts(Inactive inactive) const {
            return ref && (inactive == Inactive::Include || component->Owner()->IsActiveInHierarchy());
        }
    };

    const std::vector<Entry>& Entries() {
        const World& world = World::Instance();
        if (std::exchange(_revision, world.ComponentsRevision()) != world.ComponentsRevision()) {
            _entries.clear();
            for (const Ref<T>& ref : SceneObject::Keep<T>(world.Components())) {
                _entries.push_back({ref, dynamic_cast<const Component*>(ref.Get())});
            }
        }
        return _entries;
    }

private:
    std::vector<Entry> _entries;
    uint64_t _revision = 0;
};

}  // namespace detail

/// Every component in the world that is a `T`, oldest first.
template <class T>
std::vector<Ref<T>> FindComponents(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> found;
    for (const auto& entry : Service<detail::ComponentIndex<T>>().Entries()) {
        if (entry.Counts(inactive)) found.push_back(entry.ref);
    }
    return found;
}

template <class T>
Ref<T> FindComponent(Inactive inactive = Inactive::Skip) {
    for (const auto& entry : Service<detail::ComponentIndex<T>>().Entries()) {
        if (entry.Counts(inactive)) return entry.ref;
    }
    return nullptr;
}

}  // namespace orvale
