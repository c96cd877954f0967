/*
 * Takes a component through its stages and runs its routines. `Refresh` alone decides whether it
 * is live, from the stage, the owner and the enabled flag, and calls `OnEnable` or `OnDisable`
 * when that changes; whatever alters one of these has to call it.
 */
#include "engine/scene/component.h"

#include "engine/base/log.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/world.h"
#include "engine/time/time.h"

namespace orvale {

void Component::SetEnabled(bool isEnabled) {
    _enabled = isEnabled;
    Refresh();
}

void Component::DestroyComponent() {
    World::Instance()._doomedComponents.push_back(this);
}

CancellationToken Component::DestroyToken() {
    if (!_destruction) _destruction.emplace();
    // A token first asked for after the end comes already cancelled.
    if (_stage == Stage::Ended) _destruction->Cancel();
    return _destruction->Token();
}

CancellationSource Component::StartRoutine(Routine routine) {
    const CancellationSource stop;
    if (_stage != Stage::Ended && _owner && _owner->IsActiveInHierarchy()) {
        _routines.push_back({std::move(routine), stop, Time::FrameCount()});
        // Runs from its place in the list, which stays valid if this first step starts further
        // routines.
        _routines.back().routine.Advance(0);
    }
    return stop;
}

void Component::StopAllRoutines() {
    // Only marked: one of them may be the caller.
    for (const RunningRoutine& running : _routines) running.stop.Cancel();
}

Fields Component::ListedFields() const {
    return ComponentRegistry::TypeOf(*this).fields;
}

void Component::NoteFieldsChanged() {
    Refresh();
    OnFieldsChanged();
}

void Component::Create() {
    _stage = Stage::Created;
    Log::Guard([this] { OnCreate(); });
}

void Component::Refresh() {
    const bool isActive = _stage != Stage::Built && _stage != Stage::Ended && _owner->IsActiveInHierarchy();
    // Disabling the component alone leaves its routines running; an inactive owner or the end
    // stops them.
    if (!isActive) StopAllRoutines();
    if (_isLive == (isActive && _enabled)) return;

    // Flipped before the hook runs, so a hook that calls `SetEnabled` compares against the new
    // state.
    _isLive = !_isLive;
    World::Instance().NoteChange();
    Log::Guard([this] { _isLive ? OnEnable() : OnDisable(); });
}

void Component::AdvanceRoutines() {
    for (auto& [routine, stop, frameBegun] : _routines) {
        // A routine begun in this frame has already taken its first step and waits for the next
        // frame.
        if (!stop.IsCancelled() && frameBegun < Time::FrameCount()) routine.Advance(Time::DeltaTime());
    }
    _routines.remove_if(
        [](const RunningRoutine& running) { return running.stop.IsCancelled() || running.routine.IsDone(); });
}

void Component::End() {
    // A second call does nothing. With the stage already `Ended`, `Refresh` sees the component as
    // inactive, so `OnDisable` comes first, then the cancellation, then `OnDestroy`.
    if (std::exchange(_stage, Stage::Ended) == Stage::Ended) return;
    Refresh();
    _routines.clear();
    if (_destruction) Log::Guard([this] { _destruction->Cancel(); });
    Log::Guard([this] { OnDestroy(); });
}

Ref<SceneObject> FindLinkedObject(const DataNode& path) {
    const std::string& text = path.Text();
    if (!path.Links().findObject) return nullptr;
    try {
        return &dynamic_cast<SceneObject&>(path.Links().findObject(text));
    } catch (const std::invalid_argument& error) {
        path.Fail(error.what());
    }
}

}  // namespace orvale
