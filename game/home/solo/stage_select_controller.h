#pragma once

#include <vector>

#include "framework/core/managers/custom_component.h"
#include "game/common/scene_leaving.h"
#include "game/effects/hud/select_arrow_controller.h"
#include "game/home/selection/preview_monitor.h"
#include "game/home/selection/stage_info_panel.h"
#include "game/home/selection/stage_toggle_list.h"

namespace orvale {

struct DifficultyToggleEntry {
    Ref<Toggle> toggle;
    Ref<SceneObject> clearObject;

    /// The difficulty level.
    int64_t data = 0;

    ORVALE_RECORD(DifficultyToggleEntry, toggle, clearObject, data)
};

/// The solo player's choice of a site and a difficulty, and the road from there into the shift.
/// Every visit starts on the first open site, and every site at its lowest difficulty.
class StageSelectController final : public CustomComponent {
public:
    static constexpr int64_t NoSelection = -1;

    Task<> SetupAsync(StageProgress progress);

    /// Only for developers.
    Task<> UpdateAsync(float deltaTime) override;

    int64_t CurrentGroupId() const { return _lastStageToggle ? _lastStageToggle->Site().GroupId : NoSelection; }
    int64_t CurrentDifficultyId() const { return _currentDifficultyId; }

private:
    void OnStageChosen(const Ref<StageToggleEntry>& entry);
    void SelectStage(const Ref<StageToggleEntry>& entry);
    void OnDifficultyChosen(int64_t level);
    void SelectDifficulty(int64_t level);

    void OnPlay();
    Task<> ChangeNextScene();
    Task<> OnBack();

    Ref<StageToggleList> _stageToggles;
    Ref<SelectArrowController> _selectArrowController;
    std::vector<DifficultyToggleEntry> _difficultyToggles;
    Ref<PreviewMonitor> _monitor;
    Ref<StageInfoPanel> _infoPanel;
    Ref<ButtonEx> _backButton;
    Ref<ButtonEx> _playButton;

    StageProgress _progress;
    Ref<StageToggleEntry> _lastStageToggle;
    int64_t _currentDifficultyId = NoSelection;
    SceneLeaving _leaving;

    ORVALE_FIELDS(StageSelectController, CustomComponent, _stageToggles, _selectArrowController, _difficultyToggles,
                  _monitor, _infoPanel, _backButton, _playButton)
};

}  // namespace orvale
