/*
 * Buttons and keys end in the same few methods, which decide whether an input counts before they
 * pass it on to the camera, the display mode or the pause menu. The decision rests on tagged
 * locks, open popups, the state of play and the shift's clock; the Force methods go past the
 * locks. SetupAsync has to come before camera and display inputs, because it supplies the camera
 * objects that they use. After that, UpdateAsync keeps the location and time labels current for as
 * long as play lasts.
 */
#include "game/ingame/hud/in_game_ui_manager.h"

#include "framework/core/input/key_event_manager.h"
#include "framework/core/objects/scene_object_ex.h"
#include "framework/core/popups/popup_manager.h"
#include "framework/core/state/game_manager.h"
#include "framework/core/text/value_text.h"
#include "framework/core/time/date_util.h"
#include "framework/presentation/controls/button_ex_func.h"
#include "game/anomaly/context/shift_time.h"
#include "game/anomaly/tables/in_game_master_manager.h"
#include "game/common/game_log.h"

namespace orvale {
namespace {

constexpr GameLog Logger{"InGameUIManager"};

constexpr const char* PauseButton = "PauseButton";
constexpr const char* NightModeButton = "NightModeButton";
constexpr const char* PrevCameraButton = "PrevCameraButton";
constexpr const char* NextCameraButton = "NextCameraButton";

/// The pause menu and every popup that it opens: a resume from either side closes them all.
constexpr std::string_view MenuPopupKeys[] = {"InGameRetirePopup", "InGameOptionPopup", "InGameOperationPopupNextTime",
                                              "InGameOperationMultiPopup", InGameUIManager::PausePopupKey};

bool IsPlaying() {
    return GameManager::Instance().IsPlay;
}

bool IsAnyPopupShowing() {
    const Ref<PopupManager> popups = PopupManager::Instance();
    return popups && popups->IsAnyShowing();
}

// Asks about the shift's clock alone, which the pause menu holds through HoldClockForMenu. A pause
// of all time is a separate question, asked in UpdateTimeText.
bool IsClockHeld() {
    return TimeManager::Instance().IsIndividualPause(ShiftClock);
}

/// A menu that was closed while it opened has let go of the clock already, and would never do so again.
void HoldClockForMenu(const std::shared_ptr<PopupData>& menu) {
    if (!menu->isClosing) TimeManager::Instance().IndividualPause(ShiftClock, "PausePopup", true);
}

}  // namespace

void InGameUIManager::Initialize() {
    using ButtonExFunc::ObservePointerUpAddTo;
    ObservePointerUpAddTo(_pauseButton, [this] { OpenPauseMenu(false); }, this);
    ObservePointerUpAddTo(_nightModeButton, [this] { OnDisplayModeButton(); }, this);
    ObservePointerUpAddTo(_prevCameraButton, [this] { CameraChange(true); }, this);
    ObservePointerUpAddTo(_nextCameraButton, [this] { CameraChange(false); }, this);
}

void InGameUIManager::OnDestroy() {
    // The key callbacks capture this object, so they must be gone before it is. A key that is
    // added to BindKeys needs its name in this list too.
    if (const auto keys = KeyEventManager::Instance()) {
        for (const char* name : {PauseButton, NightModeButton, PrevCameraButton, NextCameraButton}) {
            keys->Unregister(name);
        }
    }
    SingletonComponent::OnDestroy();
}

Task<> InGameUIManager::SetupAsync(float deltaTime, Ref<CameraViewController> cameraViewController,
                                   Ref<CameraShake> cameraShake) {
    // Stored before anything else, since UpdateLocationText reads the camera controller at the end
    // of the set-up.
    _cameraViewController = cameraViewController;
    _cameraShake = cameraShake;
    _displayModeController->Setup(cameraViewController->CameraLocationMaster(),
                                  cameraViewController->MaxLocationIndex());
    co_await _leftClickEffectController->InitializeAsync(deltaTime);
    co_await _reportResultController->InitializeAsync(deltaTime);
    co_await _tipsController->InitializeAsync(deltaTime);

    _powerController->Setup(static_cast<int>(InGameMasterManager::Instance().InGameSceneData().powerCount));
    _timeTextController->Setup(true);
    _locationTextController->Setup(true);
    _leftClickReportingController->Setup(cameraViewController);
    // Read once, so the date beside the clock stays the same all shift long, even if the real day
    // changes meanwhile.
    _today = DateUtil::GetTodayString(DateUtil::Locale::Ja);
    // The keys are bound after the awaits, when the controllers above have been set up, so that no
    // key reaches a HUD that is half prepared.
    BindKeys();
    UpdateLocationText();
    UpdateTimeText();
}

void InGameUIManager::BindKeys() {
    const Ref<KeyEventManager> keys = KeyEventManager::Instance();
    if (!keys) return;
    keys->Register(PauseButton, _pauseButtonKeys, {}, {}, [this] { OnPauseKey(); });
    keys->Register(NightModeButton, _nightModeButtonKeys, {}, {}, [this] {
        // OnDisplayModeButton does not look for popups itself, so the key has to. The camera keys
        // need no such check here, as ChangeCameraUnless makes it for them.
        if (!IsAnyPopupShowing()) OnDisplayModeButton();
    });
    keys->Register(PrevCameraButton, _prevCameraButtonKeys, {}, {}, [this] { CameraChange(true); });
    keys->Register(NextCameraButton, _nextCameraButtonKeys, {}, {}, [this] { CameraChange(false); });
}

Task<> InGameUIManager::UpdateAsync(float deltaTime) {
    if (!IsPlaying()) return {};
    UpdateLocationText();
    UpdateTimeText();
    return _leftClickEffectController->UpdateAsync(deltaTime);
}

void InGameUIManager::UpdateLocationText() {
    const std::string& location = _cameraViewController->Location();
    // This is called on each update during play, so the text is set only when the location differs
    // from the one on display.
    if (location != _locationTextController->CurrentRawText()) _locationTextController->SetText(location);
}

void InGameUIManager::UpdateTimeText() {
    const TimeManager& time = TimeManager::Instance();
    // While time stands still the label keeps its last text.
    if (time.IsWholePause() || IsClockHeld()) return;
    _timeTextController->SetLiteralText(_today + "  " + time.GetFormattedGameTime(ShiftClock));
}

void InGameUIManager::SetView(bool isView) {
    SetActiveSafe(_viewObject, isView);
    SetActiveSafe(_viewMouseObject, isView);
}

void InGameUIManager::ReportingStart(Vector2 screenPosition) {
    _leftClickReportingController->ReportingStart(screenPosition);
}

void InGameUIManager::ReportingStart(Vector2 screenPosition, int locationIndex) {
    _leftClickReportingController->ReportingStart(screenPosition, locationIndex);
}

void InGameUIManager::StartAutoReportGauge(Vector2 screenPoint, int locationIndex) {
    ReportingStart(screenPoint, locationIndex);
}

Task<> InGameUIManager::ShowReport(bool isSuccess, bool performPowerOperation) {
    return _reportResultController->ReportingStartAsync(isSuccess, performPowerOperation);
}

void InGameUIManager::OnReportSuccess() {
    // At -1 a correct report restores everything; at 2 it recovers two units, and at 0 it asks for
    // none.
    if (_reportSuccessRecoveryAmount < 0) return ResetPower();
    RecoverPower(_reportSuccessRecoveryAmount);
}

void InGameUIManager::SetCameraLocked(std::string_view tag, bool isLocked) {
    // Each holder locks and releases under its own tag, so letting go of "Anomaly" leaves a lock
    // under "Event" in place.
    _isCameraLockedTaggedFlag.Set(tag, isLocked);
}

void InGameUIManager::SetMultiCameraLocked(std::string_view tag, bool isLocked) {
    _isMultiCameraLockedTaggedFlag.Set(tag, isLocked);
}

void InGameUIManager::SetDisplayModeLocked(std::string_view tag, bool isLocked) {
    Logger.Info("isDisplayModeLocked: {} -> {}", tag, ToText(isLocked));
    _isDisplayModeLockedTaggedFlag.Set(tag, isLocked);
}

bool InGameUIManager::IsClickCameraLocked() const {
    return _isCameraLockedTaggedFlag.Contains("Click");
}

bool InGameUIManager::IsAnomalyCameraLocked() const {
    // The tags are looked up by name: a camera lock under a tag other than these two or "Click" is
    // stored but stops neither button nor swipe. Under the multi-camera flag, by contrast, the
    // tag's name does not matter.
    return _isCameraLockedTaggedFlag.Contains("Anomaly") || _isCameraLockedTaggedFlag.Contains("Event") ||
           IsMultiCameraLocked();
}

// The order of the checks decides the answer. A popup or the end of play silences the input; a
// lock comes next and shakes the camera even while the clock is held; only then does a held clock
// stop the change. With just "Click" locked, CameraChange shakes, while CameraSwipeChange passes
// false for the lock and moves on.
void InGameUIManager::ChangeCameraUnless(bool isLocked, bool isPrev) {
    if (IsAnyPopupShowing() || !IsPlaying()) return;
    if (isLocked) return _cameraShake->ShakeAsync(CameraShakeType::Impulse, 0.1f, {0.15f, 0.3f, 0.1f}).Forget();
    if (IsClockHeld()) return;

    _cameraShake->ForceStop();
    _cameraViewController->Change(isPrev);
    // Brings the label up to date at once instead of at the next update.
    UpdateLocationText();
}

// Locks, popups and a held clock do not count here, so code that has locked the camera can still
// move it.
void InGameUIManager::CameraChangeForce(int locationIndex) {
    if (!IsPlaying()) return;
    _cameraShake->ForceStop();
    _cameraViewController->Change(locationIndex);
    UpdateLocationText();
}

void InGameUIManager::OnDisplayModeButton() {
    if (!IsPlaying()) return;
    // The lock is asked about before the clock, so a locked button shakes the camera even while
    // the clock is held.
    if (IsDisplayModeLocked()) {
        _cameraShake->ShakeVerticalAsync(CameraShakeType::PerlinNoise, 0.1f, 0.15f).Forget();
    } else if (!IsClockHeld()) {
        _displayModeController->Change(_cameraViewController->MaxLocationIndex(), _assignedDisplayType);
    }
}

void InGameUIManager::SetDisplayModeForce(AnomalyDisplayType type, bool isActive) {
    _displayModeController->ChangeForce(_cameraViewController->MaxLocationIndex(), type, isActive);
}

bool InGameUIManager::IsPauseMenuOpen() const {
    const Ref<PopupManager> popups = PopupManager::Instance();
    return popups && popups->IsPopupShowing(std::string_view(PausePopupKey));
}

// With no popup open the key opens the menu, and with the menu open it closes it. If some other
// popup is showing without the menu, the key does nothing.
void InGameUIManager::OnPauseKey() {
    if (!IsAnyPopupShowing()) return OpenPauseMenu(false);
    if (IsPauseMenuOpen()) ClosePauseMenu(false);
}

void InGameUIManager::OpenPauseMenu(bool fromRemote) {
    if (!IsPlaying() || IsPauseMenuOpen()) return;
    // The clock is held from the callback and not here, because the callback receives the popup's
    // data and can tell whether the menu is already closing.
    PopupManager::Instance()->ShowPopup("PausePopup", PausePopupKey, {.isStretch = true}, {}, HoldClockForMenu);
    // A call made for the partner raises nothing, so the event stands for this player's own action
    // and is not echoed back.
    if (!fromRemote) OnLocalPauseOpened.Raise();
}

void InGameUIManager::ClosePauseMenu(bool fromRemote) {
    // Has to be read before the loop, which hides the menu itself along with the rest. The popups
    // are hidden even if the menu was not open, but then no event is raised.
    const bool wasOpen = IsPauseMenuOpen();
    for (const std::string_view key : MenuPopupKeys) PopupManager::Instance()->HidePopup(key);
    if (wasOpen && !fromRemote) OnLocalPauseClosed.Raise();
}

}  // namespace orvale
