#pragma once

#include "framework/core/scenes/scene_entry_base.h"
#include "game/frontend/mode_select/mode_select_controller.h"

namespace orvale {

/// The scene in which the player chooses between solo and co-op play. It starts the home music.
class ModeSelectEntry final : public SceneEntryBase {
    Task<> StartEntryAsync() override;
    static void ConfigureEOSLogLevel();

    Ref<SceneObject> _sceneLockObject;
    Ref<ModeSelectController> _modeSelectController;

    ORVALE_FIELDS(ModeSelectEntry, SceneEntryBase, _sceneLockObject, _modeSelectController)
};

}  // namespace orvale
