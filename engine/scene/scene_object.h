#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/transform.h"

namespace orvale {

class Component;
class Scene;

/// Whether a search passes over objects that are not active in the hierarchy.
enum class Inactive { Skip, Include };

/// A node of the scene tree: a name, a place, ordered children and ordered components.
/// Its parent owns it, or the `World` when it is a root. Include component.h to use it.
class SceneObject final : public Object {
public:
    using List = std::vector<std::shared_ptr<SceneObject>>;

    /// A new empty object under `parent`, or at the root of the main scene.
    static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = {});

    /// A copy of this subtree with its listed fields; references into the subtree lead into the copy.
    Ref<SceneObject> Clone(Ref<SceneObject> parent = {}) const;

    /// Destroys this subtree at the end of the frame.
    void Destroy();

    /// Lets the root of this object outlive its scene.
    void KeepAcrossScenes();

    std::string name;
    std::string tag;
    int layer = 0;
    Transform transform;

    Matrix WorldMatrix() const;
    Vector3 WorldPosition() const;
    void SetWorldPosition(Vector3 position);

    bool IsActiveSelf() const { return _isActive; }
    bool IsActiveInHierarchy() const;
    void SetActive(bool isActive);

    Ref<SceneObject> Parent() const { return _parent; }
    Ref<SceneObject> Root();

    /// Copy the list before a loop that adds or moves children.
    const List& Children() const { return _children; }

    /// Makes this the last child of `parent`, or a root. The local transform stays as it is.
    void SetParent(Ref<SceneObject> parent);

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    /// The descendant that a path such as "Close" or "Close/Label" names: at each step the shallowest one of that
    /// name. Throws when two are equally shallow.
    Ref<SceneObject> Find(std::string_view path) const;

    const std::vector<std::shared_ptr<Component>>& Components() const { return _components; }

    /// Adds a component and runs its creation hook. `configure` can fill its fields before that.
    template <class T>
    Ref<T> AddComponent(auto&& configure) {
        const auto component = std::make_shared<T>();
        configure(*component);
        Install(component);
        return component;
    }

    template <class T>
    Ref<T> AddComponent() {
        return AddComponent<T>([](T&) {});
    }

    /// `T` is a component's class, one of its bases or an interface that it implements.
    template <class T>
    Ref<T> GetComponent() const {
        return First(GetComponents<T>());
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return Keep<T>(_components);
    }

    /// Searches this object and then its descendants, depth first.
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return First(GetComponentsInChildren<T>(inactive));
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return Keep<T>(SubtreeComponents(inactive));
    }

    /// Searches this object and then its ancestors.
    template <class T>
    Ref<T> GetComponentInParent() const {
        const Ref<T> own = GetComponent<T>();
        return own || !_parent ? own : _parent->GetComponentInParent<T>();
    }

    /// Those of `components` that are a `T`.
    template <class T, class C>
    static std::vector<Ref<T>> Keep(const std::vector<std::shared_ptr<C>>& components) {
        std::vector<Ref<T>> found;
        for (const auto& component : components) {
            if (dynamic_cast<T*>(component.get())) found.push_back(Ref<C>(component).template As<T>());
        }
        return found;
    }

private:
    friend class SceneBuilder;
    friend class World;

    template <class T>
    static Ref<T> First(const std::vector<Ref<T>>& found) {
        return found.empty() ? Ref<T>() : found.front();
    }

    std::shared_ptr<SceneObject> Share();
    List& Siblings() const;

    /// These two only link things up; `World::Admit` brings them to life.
    void AdoptChild(std::shared_ptr<SceneObject> child);
    void AdoptComponent(std::shared_ptr<Component> component);

    void Install(std::shared_ptr<Component> component);
    std::shared_ptr<SceneObject> CopyTree(Clones& clones) const;
    std::vector<std::shared_ptr<Component>> SubtreeComponents(Inactive inactive) const;
    void RefreshSubtree();
    void MarkSubtreeDestroyed();

    bool _isActive = true;
    SceneObject* _parent = nullptr;
    List _children;
    std::vector<std::shared_ptr<Component>> _components;

    /// Of a root only; unset when it is kept across scenes.
    Ref<Scene> _scene;
};

/// `SceneObject::Find`, starting with `candidates` themselves.
SceneObject* FindByPath(const SceneObject::List& candidates, std::string_view path);

}  // namespace orvale
