#pragma once

#include "framework/core/scenes/scene_entry_base.h"
#include "game/frontend/oath/written_oath_controller.h"

namespace orvale {

/// The scene between the title and the warning, on the first run only.
class WrittenOathSceneEntry final : public SceneEntryBase {
    Task<> StartEntryAsync() override;

    Ref<SceneObject> _sceneLockObject;
    Ref<WrittenOathController> _writtenOathController;

    ORVALE_FIELDS(WrittenOathSceneEntry, SceneEntryBase, _sceneLockObject, _writtenOathController)
};

}  // namespace orvale
