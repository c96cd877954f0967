#pragma once

#include "framework/core/scenes/scene_entry_base.h"
#include "game/home/solo/stage_select_controller.h"

namespace orvale {

/// The solo home: brings the save up to date, sets up the stage selection, and congratulates a player who has cleared
/// every site at a difficulty. When something cannot be loaded it says so, and starts the game again.
class HomeSceneEntry final : public SceneEntryBase {
    Task<> StartEntryAsync() override;
    Task<> UpdateEntryAsync() override;

    Task<StageProgress> SetupAsync();
    Task<> FailAsync();

    /// At most one a visit, and each once for a save.
    void ShowCompletePopupAndUnlock(const StageProgress& progress);

    Ref<SceneObject> _sceneLockObject;
    Ref<StageSelectController> _stageSelectController;

    ORVALE_FIELDS(HomeSceneEntry, SceneEntryBase, _sceneLockObject, _stageSelectController)
};

}  // namespace orvale
