/*
 * Passes the partner's events from the player sync to the widgets that draw them, and runs the
 * help call in both directions. InitializeAsync has to finish before Setup, because it puts the
 * remembered partner camera back to -1, which Setup may just have filled from a sync that already
 * knew it. From then on the sync's events drive the widgets, and UpdateAsync hands its time step
 * to four of them. The widgets are optional: a call to one that the layout lacks is skipped.
 * OnDestroy takes back the subscriptions and the key binding.
 */
#include "game/coop/hud/multi_ui_controller.h"

#include "engine/base/finally.h"
#include "engine/tasks/wait.h"
#include "framework/core/input/key_event_manager.h"
#include "framework/core/objects/scene_object_ex.h"
#include "framework/core/popups/popup_manager.h"
#include "framework/presentation/controls/button_ex_func.h"
#include "game/common/game_log.h"
#include "game/ingame/hud/in_game_ui_manager.h"

namespace orvale {
namespace {

constexpr GameLog Logger{"MultiUIController"};

constexpr float HelpButtonScale = 1.3f;
// Counted on this side from the moment the call arrives, because none of the events subscribed to
// here says that a call has ended. It equals HelpSeconds, so the mark lasts about as long on both
// screens.
constexpr float PeerHelpSeconds = 5;

bool IsAnyPopupShowing() {
    // Without a popup manager no popup counts as open, so the partner's cursor may still show.
    const auto popups = PopupManager::Instance();
    return popups && popups->IsAnyShowing();
}

}  // namespace

Task<> MultiUIController::InitializeAsync(float deltaTime) {
    _isHelp = false;
    _isPeerRequestingHelp = false;
    _peerHelpLocationIndex = -1;
    _peerLocationIndex = -1;
    _helpCtsHelper.Reset();
    _peerHelpCtsHelper.Reset();

    if (_helpButton) {
        ButtonExFunc::ObservePointerUpAddTo(_helpButton, [this] { OnHelpButton(); }, this);
        _helpButton->SetPointerUpSe(AudioLoadType::Key, "CommonButton");
    }
    SetActiveSafe(_helpOnImageObject, false);
    // Sets the scale outright instead of multiplying it, so initializing again does not enlarge
    // the button further.
    if (_helpButtonRectTransform) _helpButtonRectTransform->Owner()->transform.scale = Vector3(HelpButtonScale);

    ApplyThermoButtonAppearance();
    // The key takes its own handler, as it does not pass through the button and so is not held
    // back when the button stops being interactable.
    if (const auto keys = KeyEventManager::Instance())
        keys->Register(HelpButton, _helpButtonKeys, {}, {}, [this] { OnHelpButtonKeyEvent(); });

    if (_partnerLocationController) co_await _partnerLocationController->InitializeAsync(deltaTime);
    if (_peerCursorController) co_await _peerCursorController->InitializeAsync(deltaTime);
    if (_peerReportController) {
        co_await _peerReportController->InitializeAsync(deltaTime);
        // The shift's HUD has camera buttons of its own; these are for a layout that places others.
        const auto change = [](bool isPrev) {
            if (const auto hud = InGameUIManager::Instance()) hud->CameraChange(isPrev);
        };
        // `change` is captured by copy: it is a local of this coroutine, and the clicks come after
        // the coroutine has ended.
        if (_prevCameraButton) ButtonExFunc::ObservePointerUpAddTo(_prevCameraButton, [=] { change(true); }, this);
        if (_nextCameraButton) ButtonExFunc::ObservePointerUpAddTo(_nextCameraButton, [=] { change(false); }, this);
    }
    if (_peerReportMaskController) co_await _peerReportMaskController->InitializeAsync(deltaTime);
    if (_coopReportGaugeController) co_await _coopReportGaugeController->InitializeAsync(deltaTime);
    if (_multiLockOverlayController) co_await _multiLockOverlayController->InitializeAsync(deltaTime);
}

void MultiUIController::Setup(Ref<MultiPlayerSync> playerSync, Ref<CameraViewController> cameraViewController) {
    _playerSync = std::move(playerSync);
    _cameraViewController = std::move(cameraViewController);
    if (!_playerSync) return;

    _playerSync->OnPeerLocationChanged.Subscribe(this, &MultiUIController::OnPeerLocationChanged);
    _playerSync->OnSelfLocationChanged.Subscribe(this, &MultiUIController::OnSelfLocationChanged);
    _playerSync->OnPeerCursorPositionReceived.Subscribe(this, &MultiUIController::OnPeerCursorPositionReceived);
    _playerSync->OnHelpRequestReceived.Subscribe(this, &MultiUIController::OnHelpRequestReceived);
    _playerSync->OnPeerReportStateReceived.Subscribe(this, &MultiUIController::OnPeerReportStateReceived);
    // The events tell only of changes. A camera the partner chose before this subscription is
    // therefore replayed by hand; a negative index means that none is known yet.
    if (_playerSync->PeerLocationIndex() >= 0) OnPeerLocationChanged(_playerSync->PeerLocationIndex());
    // The strip needs a starting point for the local player too, which is read from the view since
    // no change has been reported yet.
    if (_cameraViewController && _partnerLocationController)
        _partnerLocationController->OnUserLocationChanged(_cameraViewController->LocationIndex());
}

// Starts the updates without awaiting them, so one widget cannot delay the next. The camera strip
// and the lock overlay are not updated here; they change only when called.
Task<> MultiUIController::UpdateAsync(float deltaTime) {
    if (_peerCursorController) _peerCursorController->UpdateAsync(deltaTime).Forget();
    if (_peerReportController) _peerReportController->UpdateAsync(deltaTime).Forget();
    if (_peerReportMaskController) _peerReportMaskController->UpdateAsync(deltaTime).Forget();
    if (_coopReportGaugeController) _coopReportGaugeController->UpdateAsync(deltaTime).Forget();
    return {};
}

// The sync and the key manager can outlive this object, and both hold callbacks into it, so those
// go before the base class finishes the destruction.
void MultiUIController::OnDestroy() {
    if (_playerSync) {
        _playerSync->OnPeerLocationChanged.Unsubscribe(this);
        _playerSync->OnSelfLocationChanged.Unsubscribe(this);
        _playerSync->OnPeerCursorPositionReceived.Unsubscribe(this);
        _playerSync->OnHelpRequestReceived.Unsubscribe(this);
        _playerSync->OnPeerReportStateReceived.Unsubscribe(this);
    }
    _helpCtsHelper.Dispose();
    _peerHelpCtsHelper.Dispose();
    if (const auto keys = KeyEventManager::Instance()) keys->Unregister(HelpButton);
    SingletonComponent::OnDestroy();
}

void MultiUIController::OnPeerLocationChanged(int locationIndex) {
    Logger.Info("相手ロケーション変更: LocationIndex={}", locationIndex);
    _peerLocationIndex = locationIndex;
    if (_partnerLocationController) _partnerLocationController->OnPeerLocationChanged(locationIndex);
}

void MultiUIController::OnSelfLocationChanged(int locationIndex) {
    if (_partnerLocationController) _partnerLocationController->OnUserLocationChanged(locationIndex);
}

void MultiUIController::OnPeerCursorPositionReceived(Vector2 normalizedPosition, bool isVisible) {
    if (!_peerCursorController) return;
    // The popup test is made as each position arrives, so opening a popup hides the cursor with
    // the next position received, not at once.
    _peerCursorController->UpdatePeerCursorPosition(normalizedPosition.x, normalizedPosition.y,
                                                    isVisible && !IsAnyPopupShowing());
}

// `locationIndex` is only kept for PeerHelpLocationIndex. The strip draws the call on the camera
// it last knew the partner to watch, and the mark moves along if the partner changes camera.
void MultiUIController::OnHelpRequestReceived(int locationIndex) {
    Logger.Info("ヘルプ受信: LocationIndex={}", locationIndex);
    _peerHelpLocationIndex = locationIndex;
    _isPeerRequestingHelp = true;
    if (_partnerLocationController) {
        _partnerLocationController->SetPeerHelp(true);
        _partnerLocationController->PlayPeerHelpEffect();
    }
    AutoDismissPeerHelpAsync().Forget();
}

Task<> MultiUIController::AutoDismissPeerHelpAsync() {
    // Reset comes before the token is taken, which ties this wait to the newest call. A cancelled
    // wait leaves at once without clearing anything, so a second call 3 seconds after the first
    // keeps its mark for its own full 5 seconds.
    _peerHelpCtsHelper.Reset();
    if (co_await WasCancelled(Delay(PeerHelpSeconds, _peerHelpCtsHelper.Token()))) co_return;
    _isPeerRequestingHelp = false;
    _peerHelpLocationIndex = -1;
    if (_partnerLocationController) _partnerLocationController->SetPeerHelp(false);
    Logger.Info("ヘルプ表示を時限で自動消去");
}

void MultiUIController::OnPeerReportStateReceived(const MultiReportStatePacket& state) {
    if (_peerReportController)
        _peerReportController->UpdatePeerReportState(state.State, state.Progress, state.WorldX, state.WorldY,
                                                     state.LocationIndex);
}

void MultiUIController::ActivateReportMask(int locationIndex, float duration) {
    if (_peerReportMaskController) _peerReportMaskController->Activate(locationIndex, duration);
}

void MultiUIController::OnPeerDisconnectedUI() {
    if (_peerCursorController) _peerCursorController->SetVisible(false);
    if (_partnerLocationController) _partnerLocationController->HidePeer();
    // A state of none with zeros stands in for the last packet, which a partner who has left can
    // no longer send; otherwise an unfinished hold would stay drawn.
    if (_peerReportController)
        _peerReportController->UpdatePeerReportState(MultiReportStatePacket::StateNone, 0, 0, 0, 0);
    if (_peerReportMaskController) _peerReportMaskController->Deactivate();
    if (_coopReportGaugeController) _coopReportGaugeController->FullReset();
    _peerLocationIndex = -1;
}

void MultiUIController::OnHelpButton() {
    SendHelpAsync().Forget();
}

// The button needs no such test, since SetHelpShown makes it non-interactable, but the key would
// otherwise send a second call while the first is still shown.
void MultiUIController::OnHelpButtonKeyEvent() {
    if (!_isHelp) SendHelpAsync().Forget();
}

// Shows the call locally first, then tells the partner, then waits out HelpSeconds. Without a sync
// or a camera view nothing is sent, yet the local mark and the waiting time are the same.
Task<> MultiUIController::SendHelpAsync() {
    SetHelpShown(true);
    if (_partnerLocationController) _partnerLocationController->PlayUserHelpEffect();
    if (_playerSync && _cameraViewController) _playerSync->SendHelpRequest(_cameraViewController->LocationIndex());

    // Runs however the coroutine ends, so the button and the key become usable again even when the
    // wait is cut short.
    const Finally restore([this] {
        _helpCtsHelper.Reset();
        SetHelpShown(false);
    });
    // WasCancelled turns a cancellation into a result, which is ignored here because `restore`
    // does the same work in both cases.
    co_await WasCancelled(Delay(HelpSeconds, _helpCtsHelper.Token()));
}

// Keeps the flag, the button, the lit image and the strip in step. `_isHelp` has to change with
// the button, as it alone blocks the key.
void MultiUIController::SetHelpShown(bool isShown) {
    _isHelp = isShown;
    if (_helpButton) _helpButton->SetInteractable(!isShown);
    SetActiveSafe(_helpOnImageObject, isShown);
    if (_partnerLocationController) _partnerLocationController->SetUserHelp(isShown);
}

void MultiUIController::ApplyThermoButtonAppearance() {
    const auto hud = InGameUIManager::Instance();
    // The display type is read once, during initialization, and nothing here puts the usual
    // sprites back, so the mode must be assigned by then.
    if (!hud || hud->AssignedDisplayType() != AnomalyDisplayType::Thermography) return;
    for (const ThermoIconSwapData& swap : _thermoIconSwaps) {
        // An entry that lacks its image or its sprite is passed over, which leaves that image as
        // the layout has it.
        if (swap.targetImage && swap.thermographySprite) swap.targetImage->sprite = swap.thermographySprite;
    }
}

void MultiUIController::SetLockOverlayShown(bool isShown) {
    if (!_multiLockOverlayController) return;
    if (isShown) {
        _multiLockOverlayController->Show();
    } else {
        _multiLockOverlayController->Hide();
    }
}

void MultiUIController::SetJointGaugeEnabled(bool isEnabled) {
    if (_coopReportGaugeController) _coopReportGaugeController->SetGaugeEnabled(isEnabled);
}

// The anchor and location are handed on unchanged; UpdateJointGauge carries only the amounts, so
// the place comes from here until ResetJointGauge forgets it.
void MultiUIController::ShowJointGauge(Vector2 anchor, int locationIndex) {
    if (_coopReportGaugeController) _coopReportGaugeController->Show(anchor, locationIndex);
}

void MultiUIController::UpdateJointGauge(float hostGauge, float guestGauge, float maxPerPlayer) {
    if (_coopReportGaugeController) _coopReportGaugeController->UpdateGauge(hostGauge, guestGauge, maxPerPlayer);
}

void MultiUIController::ResetJointGauge() {
    if (_coopReportGaugeController) _coopReportGaugeController->FullReset();
}

}  // namespace orvale
