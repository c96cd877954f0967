#pragma once

#include "framework/core/scenes/scene_entry_base.h"
#include "framework/media/camera/camera_shake.h"
#include "game/home/result/result_controller.h"

namespace orvale {

/// The scene that closes a shift, which hands it a `ResultSceneData`. With nothing to show, it moves on at once.
class ResultSceneEntry : public SceneEntryBase {
protected:
    /// Where the player goes when there is nothing to show: home, after a solo shift.
    virtual SceneInfo::Kind FallbackScene() const { return SceneInfo::Kind::HomeScene; }

    /// Once the tables have loaded, just before the page is filled.
    virtual void OnPreparing() {}

private:
    Task<> StartEntryAsync() override;
    Task<> UpdateEntryAsync() override;
    Task<> PreparePageAsync();

    Ref<SceneObject> _sceneLockObject;
    Ref<ResultController> _resultController;

    Ref<CameraShake> _cameraShake;
    bool _isInitialize = false;

    ORVALE_FIELDS(ResultSceneEntry, SceneEntryBase, _sceneLockObject, _resultController)
};

}  // namespace orvale
