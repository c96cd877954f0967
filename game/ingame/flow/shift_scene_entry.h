#pragma once

#include <cstdint>
#include <optional>

#include "framework/core/assets/addressable_manager.h"
#include "framework/core/scenes/scene_entry_base.h"
#include "framework/media/camera/camera_shake.h"
#include "game/common/records/result_scene_data.h"
#include "game/ingame/ambience/in_game_ambience_sound_controller.h"
#include "game/ingame/view/camera_view_controller.h"

namespace orvale {

/// The steps of a night shift that are the same alone and with a partner. A scene's entry puts them in order.
class ShiftSceneEntry : public SceneEntryBase {
protected:
    static constexpr std::string_view PreparationTag = "Preparation";

    Task<> AwakeEntryAsync() override;

    // Setting up, in this order. Whatever cannot be loaded throws.

    /// The clock, the tables, the site, its cameras and sounds, and the HUD.
    Task<> PrepareSiteAsync();
    Task<> PrepareAnomaliesAsync();
    /// Uncovers the screen and starts the clock.
    Task<> BeginPlayAsync();

    // A frame of play.

    void ShowOpeningTip();
    void ShowLaterTips();
    void SwipeChangeCamera();
    /// True when a press has just found what lies under it.
    bool CheckReportingCandidates();

    /// The night is over, or it has been lost.
    bool HasShiftRunOut() const;
    static void EndPlay();

    // The ending.

    /// Stops everything that moves, and gives the game hours that the clock had reached.
    float StopShift();
    /// A result with only its verdict filled in.
    ResultSceneData Judge() const;
    /// Adds what was and was not reported to the result, and writes the player's progress to the disk.
    void RecordProgress(ResultSceneData& result) const;
    Task<> UnloadSiteAsync();

    static uint32_t AnomalyLayerMask();

    /// The stage that was chosen, or a developer's own when none was.
    virtual InGameSceneData TakeHandOver() const;

    /// How a developer's own stage is played: alone, unless this is the co-op shift.
    virtual InGameMode FallbackMode(int64_t /*difficultyLevel*/) const { return InGameMode::Solo; }

    /// The class name that the verdict is logged under.
    virtual std::string_view LogHeader() const { return "InGameSceneEntry"; }

    const InGameSceneData& ShiftData() const { return _inGameSceneData; }
    int EndAnomalyCountThreshold() const { return _endAnomalyCountThreshold; }

    Ref<CameraViewController> _cameraViewController;
    Ref<CameraShake> _cameraShake;
    Ref<InGameAmbienceSoundController> _inGameAmbienceSoundController;

    /// In world units, around the point pressed.
    float _hitRadius = 0;

    /// The screen has been uncovered.
    bool _isInitialize = false;

private:
    Task<> PrepareClockAsync();
    Task<> LoadSiteAsync();

    Ref<SceneObject> _sceneLockObject;
    Ref<SceneObject> _frameObject;
    float _gameHours = 0;
    int _realMilliseconds = 0;
    int _startTipsRealMilliseconds = 0;
    int _tipsAnomalyCountThreshold = 0;
    int _endAnomalyCountThreshold = 0;

    /// What a developer plays who starts the scene without choosing a stage.
    int64_t _debugGroupId = 100001;
    int64_t _debugDifficultyLevel = 0;

    InGameSceneData _inGameSceneData;
    SceneInstance _sceneInstance;
    bool _isFirstTimePlay = false;
    bool _isStartTips = false;
    bool _isSwipeDetected = false;

    ORVALE_FIELDS(ShiftSceneEntry, SceneEntryBase, _inGameAmbienceSoundController, _hitRadius, _sceneLockObject,
                  _frameObject, _gameHours, _realMilliseconds, _startTipsRealMilliseconds, _tipsAnomalyCountThreshold,
                  _endAnomalyCountThreshold, _debugGroupId, _debugDifficultyLevel)
};

}  // namespace orvale
