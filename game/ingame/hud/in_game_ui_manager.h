#pragma once

#include <string>
#include <vector>

#include "engine/input/key.h"
#include "framework/core/managers/singleton_component.h"
#include "framework/core/state/tagged_flag.h"
#include "framework/media/camera/camera_shake.h"
#include "game/anomaly/context/in_game_ui_handler.h"
#include "game/effects/hud/power_controller.h"
#include "game/ingame/hud/in_game_tips_controller.h"
#include "game/ingame/hud/left_click_effect_controller.h"
#include "game/ingame/hud/left_click_reporting_controller.h"
#include "game/ingame/hud/report_result_controller.h"
#include "game/ingame/view/camera_view_controller.h"
#include "game/ingame/view/display_mode_controller.h"

namespace orvale {

/// The HUD of a shift, and the only way in which the rest of the scene touches it.
/// A locked control answers with a shake of the camera; while the shift's clock is held, the others do nothing.
class InGameUIManager final : public SingletonComponent<InGameUIManager>,
                              public IInGameUIHandler,
                              public IAutoReportPresenter {
public:
    static constexpr const char* PausePopupKey = "InGamePausePopup";

    /// The shift's tables, its clock and the input managers must have been set up.
    Task<> SetupAsync(float deltaTime, Ref<CameraViewController> cameraViewController, Ref<CameraShake> cameraShake);
    Task<> UpdateAsync(float deltaTime);

    void SetView(bool isView) override;
    void ShowTip(InGameTipType type) { _tipsController->Show(type); }

    /// From the logical screen to the HUD's own space.
    Vector2 GetUIPosition(Vector2 screenPosition) const { return _canvasRectTransform->ScreenToLocal(screenPosition); }

    /// Marks the place of a report, on the camera that is shown or on the one given.
    void ReportingStart(Vector2 screenPosition);
    void ReportingStart(Vector2 screenPosition, int locationIndex);
    void ReportingEnd() { _leftClickReportingController->ReportingEnd(); }

    /// Ends once the outcome has been shown and, if asked for, the power changed.
    Task<> ShowReport(bool isSuccess, bool performPowerOperation);

    /// For the end of a shift: an outcome that is being presented goes no further.
    void EnableReportLock() { _reportResultController->EnableLock(); }

    void SetClickEffectGaugeEnabled(bool isEnabled) { _leftClickEffectController->SetGaugeEnabled(isEnabled); }
    void SetEnableClickEffectGlitching(bool enable) override { _leftClickEffectController->SetEnableGlitching(enable); }
    void SetClickEffectColor(Color color) override { _leftClickEffectController->SetColor(color); }
    void ResetClickEffectColor() override { _leftClickEffectController->ResetColor(); }

    bool IsAnyPower() const { return _powerController->IsAnyPower(); }
    int MaxUsePowerCount() const { return _powerController->MaxUsePowerCount(); }

    /// The units that have been used: 0 at full power.
    int CanUsePowerCount() const { return _powerController->CanUsePowerCount(); }
    void UsePower(int usePower) { _powerController->UsePower(usePower); }
    void SetUsedPowerCount(int usedCount) { _powerController->SetUsedPowerCount(usedCount); }
    void ResetPower() { _powerController->ResetPower(); }
    void RecoverPower(int amount) { _powerController->RecoverPower(amount); }

    /// What a correct report restores. A negative amount, as at first, stands for all of it.
    void SetReportSuccessRecoveryAmount(int amount) { _reportSuccessRecoveryAmount = amount; }
    void OnReportSuccess();

    void SetCameraLocked(std::string_view tag, bool isLocked) override;
    void SetMultiCameraLocked(std::string_view tag, bool isLocked);
    void SetDisplayModeLocked(std::string_view tag, bool isLocked) override;

    /// A finger rests on the view.
    bool IsClickCameraLocked() const;
    bool IsMultiCameraLocked() const { return _isMultiCameraLockedTaggedFlag.IsActive(); }

    /// An anomaly, an event or the co-op shift holds the camera.
    bool IsAnomalyCameraLocked() const;
    bool IsCameraLocked() const { return IsClickCameraLocked() || IsAnomalyCameraLocked(); }
    bool IsDisplayModeLocked() const { return _isDisplayModeLockedTaggedFlag.IsActive(); }
    bool IsCameraInoperable() const override { return IsCameraLocked() || IsDisplayModeLocked(); }

    void CameraChange(bool isPrev) { ChangeCameraUnless(IsCameraLocked(), isPrev); }

    /// The resting finger does not stand in the way of its own swipe.
    void CameraSwipeChange(bool isPrev) { ChangeCameraUnless(IsAnomalyCameraLocked(), isPrev); }
    void CameraChangeForce(int locationIndex) override;

    /// The view that this player's button toggles.
    AnomalyDisplayType AssignedDisplayType() const { return _assignedDisplayType; }
    void SetAssignedDisplayType(AnomalyDisplayType type) { _assignedDisplayType = type; }
    void OnDisplayModeButton();
    bool IsDisplayMode(AnomalyDisplayType type) const override { return _displayModeController->IsDisplayMode(type); }
    void SetDisplayModeForce(AnomalyDisplayType type, bool isActive) override;

    bool IsPauseMenuOpen() const;

    /// Refused once the shift has ended.
    void OpenPauseMenu(bool fromRemote);

    /// Also closes what was opened from the menu.
    void ClosePauseMenu(bool fromRemote);

    /// Not raised for what the partner did.
    Event<> OnLocalPauseOpened, OnLocalPauseClosed;

private:
    bool IsDontDestroy() const override { return false; }
    void Initialize() override;
    void OnDestroy() override;

    void StartAutoReportGauge(Vector2 screenPoint, int locationIndex) override;
    Task<> ShowAutoReportOutcome(bool isSuccess) override { return ShowReport(isSuccess, true); }
    void EndAutoReportGauge() override { ReportingEnd(); }

    void BindKeys();
    void OnPauseKey();
    void ChangeCameraUnless(bool isLocked, bool isPrev);
    void UpdateLocationText();
    void UpdateTimeText();

    Ref<RectTransform> _canvasRectTransform;
    Ref<SceneObject> _viewObject, _viewMouseObject;
    Ref<TextController> _timeTextController, _locationTextController;
    Ref<ButtonEx> _nightModeButton, _pauseButton, _prevCameraButton, _nextCameraButton;
    std::vector<Key> _nightModeButtonKeys, _pauseButtonKeys, _prevCameraButtonKeys, _nextCameraButtonKeys;
    Ref<DisplayModeController> _displayModeController;
    Ref<PowerController> _powerController;
    Ref<ReportResultController> _reportResultController;
    Ref<InGameTipsController> _tipsController;
    Ref<LeftClickEffectController> _leftClickEffectController;
    Ref<LeftClickReportingController> _leftClickReportingController;

    Ref<CameraViewController> _cameraViewController;
    Ref<CameraShake> _cameraShake;
    TaggedFlag _isCameraLockedTaggedFlag, _isMultiCameraLockedTaggedFlag, _isDisplayModeLockedTaggedFlag;
    int _reportSuccessRecoveryAmount = -1;
    AnomalyDisplayType _assignedDisplayType = AnomalyDisplayType::Infrared;
    std::string _today;

    ORVALE_FIELDS(InGameUIManager, Component, _canvasRectTransform, _viewObject, _viewMouseObject, _timeTextController,
                  _locationTextController, _nightModeButton, _pauseButton, _prevCameraButton, _nextCameraButton,
                  _nightModeButtonKeys, _pauseButtonKeys, _prevCameraButtonKeys, _nextCameraButtonKeys,
                  _displayModeController, _powerController, _reportResultController, _tipsController,
                  _leftClickEffectController, _leftClickReportingController)
};

}  // namespace orvale
