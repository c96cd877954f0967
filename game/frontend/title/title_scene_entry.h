#pragma once

#include <cstdint>

#include "framework/core/animation/animation_manager.h"
#include "framework/core/scenes/scene_entry_base.h"
#include "framework/presentation/controls/button_ex.h"
#include "game/common/scene_leaving.h"
#include "game/frontend/maintenance/eos_maintenance_controller.h"
#include "game/frontend/title/version_view_controller.h"
#include "game/options/option_localization_controller.h"

namespace orvale {

/// The title screen. Behind the cover it measures the content that is missing and asks whether this version is still
/// good; a tap then leads to the oath on a first run, and to the warning afterwards.
class TitleSceneEntry final : public SceneEntryBase {
    Task<> StartEntryAsync() override;
    Task<> UpdateEntryAsync() override;

    void BindButtons();
    void Unlock(bool needsUpdate);
    Task<> OnPlay();
    Task<> PlayAsync();
    Task<bool> AskToDownloadAsync() const;

    Ref<SceneObject> _sceneLockObject;
    Ref<SceneObject> _playObject;
    Ref<ButtonEx> _playButton;
    Ref<TextController> _playTextController;
    Ref<ButtonEx> _titleMenuButton;
    Ref<OptionLocalizationController> _optionLocalizationController;
    Ref<VersionViewController> _versionViewController;
    Ref<EosMaintenanceController> _eosMaintenanceController;
    Ref<ButtonEx> _quitButton;

    /// Still to download; -1 when that could not be measured, which counts as nothing.
    int64_t _maxBytes = 0;
    bool _isInitialize = false;
    SceneLeaving _leaving;
    AnimationManager _animationManager;

    ORVALE_FIELDS(TitleSceneEntry, SceneEntryBase, _sceneLockObject, _playObject, _playButton, _playTextController,
                  _titleMenuButton, _optionLocalizationController, _versionViewController, _eosMaintenanceController,
                  _quitButton)
};

}  // namespace orvale
