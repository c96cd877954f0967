/*
 * Keeps the scene tree in shape and finds, copies and moves its objects. A parent owns its
 * children through shared pointers while they point back with plain ones, so both sides must
 * change together; roots sit in a list of the `World` instead. New objects are linked up first and
 * then admitted to the world, which also carries out their destruction.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "engine/scene/component_registry.h"
#include "engine/scene/world.h"

namespace orvale {
namespace {

// Goes down level by level and finishes a level before it returns, so that a second match there is
// noticed.
SceneObject* FindShallowest(SceneObject::List level, std::string_view name) {
    while (!level.empty()) {
        SceneObject* found = nullptr;
        SceneObject::List next;
        for (const auto& object : level) {
            // The exchange returns the previous match: null for the first object of that name, set
            // for the second, which throws.
            if (object->name == name && std::exchange(found, object.get())) {
                throw std::invalid_argument(fmt::format("more than one object is named \"{}\"", name));
            }
            next.insert(next.end(), object->Children().begin(), object->Children().end());
        }
        if (found) return found;
        level = std::move(next);
    }
    return nullptr;
}

}  // namespace

SceneObject* FindByPath(const SceneObject::List& candidates, std::string_view path) {
    const size_t slash = path.find('/');
    SceneObject* first = FindShallowest(candidates, path.substr(0, slash));
    // For "Close/Label" the rest, "Label", is sought below the "Close" that was found. If it is
    // not there the result is null, even if a deeper "Close" has one.
    return first && slash != path.npos ? FindByPath(first->Children(), path.substr(slash + 1)) : first;
}

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    const auto object = std::make_shared<SceneObject>();
    object->name = std::move(name);
    World::Instance().Admit({object}, parent);
    return object;
}

Ref<SceneObject> SceneObject::Clone(Ref<SceneObject> parent) const {
    Clones clones;
    const auto copy = CopyTree(clones);
    // Relinking waits for the whole copy, since a field may refer to an object that is copied
    // later. Inactive objects have references too, so they are included.
    for (const auto& component : copy->SubtreeComponents(Inactive::Include)) {
        for (const Field& field : component->ListedFields()) field.type->relink(component->Locate(field), clones);
    }
    World::Instance().Admit({copy}, parent);
    return copy;
}

std::shared_ptr<SceneObject> SceneObject::CopyTree(Clones& clones) const {
    auto copy = std::make_shared<SceneObject>();
    // Maps each original object, and below each component, to its copy, for `Clone` to relink by.
    clones[this] = copy.get();
    copy->name = name;
    copy->tag = tag;
    copy->layer = layer;
    copy->transform = transform;
    copy->_isActive = _isActive;
    for (const auto& component : _components) {
        const ComponentType& type = ComponentRegistry::TypeOf(*component);
        const auto twin = type.create();
        // Only listed fields are carried over; everything else in the twin keeps what `create`
        // gave it.
        for (const Field& field : type.fields) field.type->copy(component->Locate(field), twin->Locate(field));
        clones[component.get()] = twin.get();
        copy->AdoptComponent(twin);
    }
    for (const auto& child : _children) copy->AdoptChild(child->CopyTree(clones));
    return copy;
}

void SceneObject::Destroy() {
    // Only queues the object, which keeps its place in the tree until the world takes up the list.
    World::Instance()._doomedObjects.push_back(this);
}

void SceneObject::KeepAcrossScenes() {
    Root()->_scene = nullptr;
}

Matrix SceneObject::WorldMatrix() const {
    return _parent ? _parent->WorldMatrix() * transform.ToMatrix() : transform.ToMatrix();
}

Vector3 SceneObject::WorldPosition() const {
    // The object's own rotation and scale do not move its origin, so the parent's matrix is
    // enough.
    return _parent ? TransformPoint(_parent->WorldMatrix(), transform.position) : transform.position;
}

void SceneObject::SetWorldPosition(Vector3 position) {
    // Under an unrotated, unscaled parent at (10, 0, 0), the world position (12, 0, 0) becomes the
    // local (2, 0, 0). The parent's matrix must be invertible.
    transform.position = _parent ? TransformPoint(glm::inverse(_parent->WorldMatrix()), position) : position;
}

bool SceneObject::IsActiveInHierarchy() const {
    return _isActive && !IsDestroyed() && (!_parent || _parent->IsActiveInHierarchy());
}

void SceneObject::SetActive(bool isActive) {
    // The exchange returns the old value, so setting the same state again refreshes nothing.
    if (std::exchange(_isActive, isActive) != isActive) RefreshSubtree();
}

Ref<SceneObject> SceneObject::Root() {
    return _parent ? _parent->Root() : this;
}

void SceneObject::SetParent(Ref<SceneObject> parent) {
    SceneObject* newParent = parent.IsSet() ? &*parent : nullptr;
    // Starts at the new parent itself, so putting an object under itself is caught too, and before
    // anything has changed.
    for (const SceneObject* above = newParent; above; above = above->_parent) {
        if (above == this) throw std::invalid_argument(fmt::format("\"{}\" cannot be put under itself.", name));
    }
    // Holds the object while it is in neither list, as the erased pointer may be its last owner.
    const auto self = Share();
    // Must come before `_parent` changes: an object that becomes a root stays in the scene of its
    // old root.
    _scene = Root()->_scene;
    std::erase(Siblings(), self);
    _parent = newParent;
    // `Siblings()` follows `_parent`, so this is the new list while the erase above used the old
    // one. With an unchanged parent the object just moves to the end.
    Siblings().push_back(self);
    RefreshSubtree();
}

int SceneObject::SiblingIndex() const {
    const List& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this, &List::value_type::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    const auto self = Share();
    List& siblings = Siblings();
    std::erase(siblings, self);
    // The index counts without the object itself: moving A to 1 in A, B, C gives B, A, C. A
    // negative index means first, one too large last.
    siblings.insert(siblings.begin() + std::clamp<ptrdiff_t>(index, 0, std::ssize(siblings)), self);
    World::Instance().NoteChange();
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    return FindByPath(_children, path);
}

std::shared_ptr<SceneObject> SceneObject::Share() {
    // Needs a shared pointer that already owns the object, so it cannot serve in a constructor.
    return std::static_pointer_cast<SceneObject>(shared_from_this());
}

SceneObject::List& SceneObject::Siblings() const {
    return _parent ? _parent->_children : World::Instance()._roots;
}

void SceneObject::AdoptChild(std::shared_ptr<SceneObject> child) {
    child->_parent = this;
    _children.push_back(std::move(child));
}

void SceneObject::AdoptComponent(std::shared_ptr<Component> component) {
    component->_owner = this;
    _components.push_back(std::move(component));
}

void SceneObject::Install(std::shared_ptr<Component> component) {
    // Linked before it is awakened, so that the creation hook finds its owner.
    AdoptComponent(component);
    World::Instance().Awaken({std::move(component)});
}

std::vector<std::shared_ptr<Component>> SceneObject::SubtreeComponents(Inactive inactive) const {
    std::vector<std::shared_ptr<Component>> components;
    const auto collect = [&](const auto& recurse, const SceneObject& object) -> void {
        components.insert(components.end(), object._components.begin(), object._components.end());
        for (const auto& child : object._children) {
            // An inactive child cuts off its whole branch. The starting object is never tested, so
            // its own components are collected even when it is inactive.
            if (child->_isActive || inactive == Inactive::Include) recurse(recurse, *child);
        }
    };
    collect(collect, *this);
    return components;
}

void SceneObject::RefreshSubtree() {
    World::Instance().NoteChange();
    // Branches below an inactive child can be skipped: they are inactive both before and after the
    // change.
    for (const auto& component : SubtreeComponents(Inactive::Skip)) component->Refresh();
}

void SceneObject::MarkSubtreeDestroyed() {
    MarkDestroyed();
    _parent = nullptr;
    // The exchange empties the list first and keeps the children alive until the loop ends, so
    // each is already out of the tree when it is marked.
    for (const auto& child : std::exchange(_children, {})) child->MarkSubtreeDestroyed();
    for (const auto& component : std::exchange(_components, {})) component->MarkDestroyed();
}

}  // namespace orvale
