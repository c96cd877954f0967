#pragma once

#include "engine/scene/mould.h"
#include "engine/tasks/task.h"
#include "framework/core/managers/singleton_component.h"

namespace orvale {

/// Gives every stay in a lobby exactly one peer manager, which lasts through all the scenes of that stay.
class MultiP2PManagerTracking final : public SingletonComponent<MultiP2PManagerTracking> {
public:
    /// Begins to follow the lobby manager, once a run.
    void Setup();

    bool IsCreated() const { return static_cast<bool>(_current); }
    void Create();
    Task<> DestroyAsync();

private:
    void FollowLobby();

    /// A manager made while the last is still shutting down would take itself for a duplicate.
    Task<> CreateAfterShutdownAsync();

    Asset<Mould> _p2pManagerMould;
    Ref<SceneObject> _current;
    Ref<SceneObject> _leaving;
    bool _isSetup = false;

    ORVALE_FIELDS(MultiP2PManagerTracking, SingletonComponent<MultiP2PManagerTracking>, _p2pManagerMould)
};

}  // namespace orvale
