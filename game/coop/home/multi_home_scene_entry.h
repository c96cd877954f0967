#pragma once

#include "framework/core/scenes/scene_entry_base.h"
#include "game/coop/home/multi_stage_select_controller.h"

namespace orvale {

/// The co-op home, where both players of a room choose tonight's site. A guest who arrives while the room's shift is
/// under way is taken straight back into it. When something cannot be loaded it says so, leaves the room, and starts
/// the game again.
class MultiHomeSceneEntry final : public SceneEntryBase {
    Task<> StartEntryAsync() override;
    Task<> UpdateEntryAsync() override;

    Task<> SetupAsync();
    /// Says so, leaves the room and starts the game again.
    Task<> FailAsync();
    /// Only for a guest of a room whose game has started; anyone else stays.
    Task<> TryAutoRejoinInGameAsync();

    Ref<SceneObject> _sceneLockObject;
    Ref<MultiStageSelectController> _stageSelectController;

    ORVALE_FIELDS(MultiHomeSceneEntry, SceneEntryBase, _sceneLockObject, _stageSelectController)
};

}  // namespace orvale
