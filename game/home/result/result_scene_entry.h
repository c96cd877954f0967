#pragma once

#include "framework/core/scenes/scene_entry_base.h"
#include "framework/media/camera/camera_shake.h"
#include "game/home/result/result_controller.h"

namespace orvale {

/// The scene that closes a solo shift, which hands it a `ResultSceneData`. With nothing to show, it goes home.
class ResultSceneEntry final : public SceneEntryBase {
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
