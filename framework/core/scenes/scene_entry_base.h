#pragma once

#include "engine/scene/component.h"
#include "engine/tasks/task.h"

namespace orvale {

/// The one component that runs a scene. Each step is started at its moment and never waited for: the first-frame step
/// does not wait for the creation step, and a per-frame step starts every frame however many are still running, so a
/// scene guards that one with flags of its own.
class SceneEntryBase : public Component {
protected:
    /// By default, covers the screen and waits for the managers that start-up makes.
    virtual Task<> AwakeEntryAsync();
    virtual Task<> StartEntryAsync() { return {}; }
    virtual Task<> UpdateEntryAsync() { return {}; }

    /// No frame follows this one.
    virtual Task<> ApplicationQuitEntryAsync() { return {}; }

private:
    void OnCreate() final { AwakeEntryAsync().Forget(); }
    void OnStart() final { StartEntryAsync().Forget(); }
    void OnUpdate() final { UpdateEntryAsync().Forget(); }
    void OnQuit() final { ApplicationQuitEntryAsync().Forget(); }

    ORVALE_FIELDS(SceneEntryBase, Component)
};

}  // namespace orvale
