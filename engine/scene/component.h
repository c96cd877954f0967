#pragma once

#include <list>
#include <optional>
#include <vector>

#include "engine/base/type_name.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/routine.h"

namespace orvale {

/// One piece of what a scene object is or does. A class lists its fields with `ORVALE_FIELDS`, is named in its folder's
/// components.cpp, and overrides the hooks it needs. Its constructor only sets defaults: the work begins in `OnCreate`.
/// An exception that leaves a hook is logged and ends that call alone.
class Component : public Object {
public:
    /// False, like any `Ref`, once the object has been destroyed.
    const Ref<SceneObject>& Owner() const { return _owner; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool isEnabled);

    /// Enabled, on an object that is active in the hierarchy: the time between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return _isLive; }

    /// Removes this component alone at the end of the frame.
    void DestroyComponent();

    /// Cancelled just before `OnDestroy`.
    CancellationToken DestroyToken();

    template <class T>
    Ref<T> GetComponent() const {
        return _owner->GetComponent<T>();
    }

    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return _owner->GetComponentInChildren<T>(inactive);
    }

    /// Runs the routine to its first yield, and on from the next frame. Does nothing on an inactive object.
    /// Cancelling the result stops it.
    CancellationSource StartRoutine(Routine routine);
    void StopAllRoutines();

    /// For clips and clones, which reach fields by name.
    Fields ListedFields() const;
    void* Locate(const Field& field) { return field.locate(dynamic_cast<void*>(this)); }

    /// To be called after writing through `Locate`.
    void NoteFieldsChanged();

protected:
    /// Inside the call that makes the object, active or not. The fields of all that is made with it are already filled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}

    /// Before the first `OnUpdate`, so not until the component is active and enabled.
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}

    /// Only in frames that are drawn.
    virtual void OnAfterRender() {}

    /// Everything that is destroyed along with this can still be reached.
    virtual void OnDestroy() {}

    virtual void OnPause(bool /*isInBackground*/) {}
    virtual void OnFocus(bool /*hasFocus*/) {}
    virtual void OnQuit() {}

    /// A clip has written listed fields directly.
    virtual void OnFieldsChanged() {}

private:
    friend class SceneObject;
    friend class World;

    enum class Stage { Built, Created, Started, Ended };

    struct RunningRoutine {
        Routine routine;
        CancellationSource stop;
        int64_t frameBegun;
    };

    void Create();
    void Refresh();
    void AdvanceRoutines();
    void End();

    bool _enabled = true;
    bool _isLive = false;
    Stage _stage = Stage::Built;
    std::list<RunningRoutine> _routines;
    Ref<SceneObject> _owner;
    std::optional<CancellationSource> _destruction;

    ORVALE_RECORD(Component, _enabled)
};

/// Unset while the document is only being checked.
Ref<SceneObject> FindLinkedObject(const DataNode& path);

/// The path of an object, as docs/architecture.md describes it, or null. A reference to a component is written as
/// the path of its object.
template <class T>
struct Codec<Ref<T>> {
    static void Read(const DataNode& node, Ref<T>& ref) {
        ref = nullptr;
        if (node.IsNull()) return;
        const Ref<SceneObject> object = FindLinkedObject(node);
        if constexpr (std::same_as<T, SceneObject>) {
            ref = object;
        } else if (object && !(ref = object->GetComponent<T>())) {
            node.Fail("\"" + node.Text() + "\" has no " + TypeName<T>());
        }
    }

    static void Relink(Ref<T>& ref, const Clones& clones) {
        const auto clone = clones.find(dynamic_cast<const Object*>(ref.Get()));
        if (clone != clones.end()) ref = Ref<Object>(clone->second).As<T>();
    }
};

}  // namespace orvale
