/*
 * Plants trees of objects into scenes, wakes their components and drives these through the update
 * phases until they are destroyed. Planting links the objects and lists their components before
 * any hook runs. Destruction works through two queues of doomed objects and components, drained in
 * the destruction phase, or at once when a scene is replaced or removed. Hooks may create or doom
 * more on the way, so the loops here allow for lists that grow under them.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/time/phase.h"

namespace orvale {

World::World() {
    // The handlers capture `this`. `_phases` is the last member, so it is destroyed before the
    // lists that the handlers use.
    _phases.push_back(OnPhase(Phase::Update).Subscribe([this] { Update(); }));
    _phases.push_back(OnPhase(Phase::LateUpdate).Subscribe([this] { CallRunning(&Component::OnLateUpdate); }));
    _phases.push_back(OnPhase(Phase::Destruction).Subscribe([this] { DestroyDoomed(); }));
}

Ref<Scene> World::FindScene(std::string_view name) const {
    // With duplicate names the first in the list wins, so the main scene goes before an added one.
    const auto scene = std::ranges::find(_scenes, name, &Scene::name);
    return scene == _scenes.end() ? nullptr : *scene;
}

void World::Admit(const SceneObject::List& trees, const Ref<SceneObject>& parent) {
    Plant(trees, parent.IsSet() ? &*parent : nullptr, MainScene());
}

Ref<Scene> World::AdmitScene(std::string name, const SceneObject::List& trees, bool isAdded) {
    const auto scene = std::make_shared<Scene>(std::move(name));
    if (isAdded) {
        _scenes.push_back(scene);
    } else {
        // The new scene leads from the start, so that what a destruction hook creates has a scene to stay in.
        _scenes.insert(_scenes.begin(), scene);
        // Roots without a scene are the ones kept across the change.
        for (const auto& root : _roots) {
            if (root->_scene) root->Destroy();
        }
        DestroyDoomed();
        while (_scenes.size() > 1) RemoveScene(_scenes.back());
    }
    // Planted last, so the old objects' end hooks have run before the new components are created.
    Plant(trees, nullptr, scene);
    return scene;
}

void World::RemoveScene(const Ref<Scene>& scene) {
    if (scene == MainScene()) throw std::invalid_argument("The main scene can only be replaced, not unloaded.");
    Scene& leaving = *scene;
    for (const auto& root : _roots) {
        if (root->_scene == scene) root->Destroy();
    }
    // The end hooks run while the scene is still listed and unmarked; the erasure below goes by
    // the mark.
    DestroyDoomed();
    leaving.MarkDestroyed();
    std::erase_if(_scenes, [](const auto& known) { return known->IsDestroyed(); });
}

// Links every tree before waking any component, so a hook in the first tree can already reach the
// last one.
void World::Plant(const SceneObject::List& trees, SceneObject* parent, const Ref<Scene>& scene) {
    std::vector<std::shared_ptr<Component>> components;
    for (const auto& tree : trees) {
        tree->_parent = parent;
        tree->_scene = scene;
        tree->Siblings().push_back(tree);
        std::ranges::move(tree->SubtreeComponents(Inactive::Include), std::back_inserter(components));
    }
    Awaken(components);
}

void World::Awaken(const std::vector<std::shared_ptr<Component>>& components) {
    _components.insert(_components.end(), components.begin(), components.end());
    // Grows by the number added: three components take 10 to 13, while a tree without any leaves
    // it alone and the component indexes stay valid.
    _componentsRevision += components.size();
    NoteChange();
    // Two passes, so that every component of the batch is created before the first is refreshed.
    for (const auto& component : components) component->Create();
    for (const auto& component : components) component->Refresh();
}

void World::ForEachComponent(auto&& visit) {
    // By index: a hook may add components, but none is removed before the destruction phase.
    for (size_t index = 0; index < _components.size(); ++index) Log::Guard([&] { visit(*_components[index]); });
}

void World::CallRunning(void (Component::*hook)()) {
    ForEachComponent([hook](Component& component) {
        if (component._isLive && component._stage == Component::Stage::Started) (component.*hook)();
    });
}

void World::Update() {
    // The size is read anew each round, so a component added by a start hook is started in this
    // same pass. One added later, by an update hook, waits for the next frame and gets no update
    // before then.
    ForEachComponent([](Component& component) {
        if (!component._isLive || component._stage != Component::Stage::Created) return;
        // Set before the hook, so that a start hook that throws is not run again.
        component._stage = Component::Stage::Started;
        component.OnStart();
    });
    CallRunning(&Component::OnUpdate);
    ForEachComponent([](Component& component) {
        if (!component._routines.empty()) component.AdvanceRoutines();
    });
}

void World::NotifyRendered() {
    CallRunning(&Component::OnAfterRender);
}

void World::NotifyPause(bool isInBackground) {
    // Unlike `CallRunning`, this also calls components that are not live or not yet started.
    ForEachComponent([=](Component& component) { component.OnPause(isInBackground); });
}

void World::NotifyFocus(bool hasFocus) {
    ForEachComponent([=](Component& component) { component.OnFocus(hasFocus); });
}

void World::NotifyQuit() {
    ForEachComponent([](Component& component) { component.OnQuit(); });
}

void World::DestroyEverything() {
    // Repeats because end hooks may plant new roots. Roots kept across scenes go too.
    while (!_roots.empty()) {
        for (const auto& root : _roots) root->Destroy();
        DestroyDoomed();
    }
}

void World::DestroyDoomed() {
    while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
        // The queue is swapped for an empty one first, so that hooks can doom more without
        // disturbing this loop; the outer loop picks those up.
        for (const auto& component : std::exchange(_doomedComponents, {})) {
            if (component) DestroyNow(*component);
        }

        // All hooks run before anything is marked, so that objects that go together can still reach each other.
        const auto objects = std::exchange(_doomedObjects, {});
        for (const auto& object : objects) {
            if (!object) continue;
            for (const auto& component : object->SubtreeComponents(Inactive::Include)) component->End();
        }
        for (const auto& object : objects) {
            // Tested again, since destroying a parent earlier in the list also marks its doomed
            // children.
            if (object) DestroyNow(*object);
        }

        _componentsRevision +=
            std::erase_if(_components, [](const auto& component) { return component->IsDestroyed(); });
        NoteChange();
    }
}

void World::DestroyNow(SceneObject& object) {
    // Erasing the object from its siblings may drop the last other owner, and it is still needed
    // afterwards.
    const auto keepAlive = object.Share();
    // A destruction hook may have added components to the subtree; they end too.
    for (const auto& component : object.SubtreeComponents(Inactive::Include)) component->End();
    std::erase(object.Siblings(), keepAlive);
    object.MarkSubtreeDestroyed();
}

void World::DestroyNow(Component& component) {
    component.End();
    component.MarkDestroyed();
    // Goes by the mark set above. The world's own list still holds the component until
    // `DestroyDoomed` sweeps it.
    std::erase_if(component._owner->_components, [](const auto& other) { return other->IsDestroyed(); });
}

}  // namespace orvale
