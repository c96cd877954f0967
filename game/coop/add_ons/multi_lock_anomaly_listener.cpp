/*
 * Takes the controls from the player whose role matches the anomaly until the report succeeds, and
 * decides on the partner's side when the anomaly may show. OnDisplayStart leads to ApplyLock,
 * which sets the locks, starts the static, listens for report results and tells the partner.
 * ReleaseLock undoes the local part; it is reached from a successful result after a delay, from
 * OnUpdate once the report is registered, or from destruction. `_isLockActive` pairs the two, so
 * that repeated calls of either do nothing.
 */
#include "game/coop/add_ons/multi_lock_anomaly_listener.h"

#include "engine/maths/scalar.h"
#include "engine/tasks/wait.h"
#include "engine/time/time.h"
#include "framework/core/input/click_event_manager.h"
#include "framework/presentation/post_effects/drawn_effects.h"
#include "game/anomaly/coop/local_role.h"
#include "game/coop/sync/coop_screen.h"
#include "game/coop/sync/multi_anomaly_sync.h"
#include "game/ingame/hud/in_game_ui_manager.h"
#include "game/ingame/view/in_game_effect_manager.h"

namespace orvale {
namespace {

constexpr GameLog Logger{"MultiLockAnomalyListener"};
// Seconds between a successful result and the release.
constexpr float HideOverlayDelay = 2;

/// One of the tape's values that the static raises.
struct NoiseValue {
    std::optional<float> VhsVolume::* value;
    float MultiLockSettings::* target;
    // Where the ramp starts if the camera had no tape settings or left this value unset.
    float resting;
};

constexpr NoiseValue NoiseValues[] = {
    {&VhsVolume::weight, &MultiLockSettings::noiseTargetWeight, 0.05f},
    {&VhsVolume::intensity, &MultiLockSettings::noiseTargetIntensity, 0},
    {&VhsVolume::density, &MultiLockSettings::noiseTargetDensity, 0.2f},
    {&VhsVolume::tape, &MultiLockSettings::noiseTargetTape, 0},
    {&VhsVolume::squeeze, &MultiLockSettings::noiseTargetSqueeze, 0},
};

float GetOriginalOrDefault(const PEVolume* original, const NoiseValue& noise, float fallback) {
    // A null original also fails the cast, so a camera without tape settings takes the fallback
    // for each value.
    const auto* tape = dynamic_cast<const VhsVolume*>(original);
    return tape ? (tape->*noise.value).value_or(fallback) : fallback;
}

}  // namespace

void MultiLockAnomalyListener::OnCreate() {
    _controller = GetComponent<BaseAnomalyController>();
    _settings = GetComponent<MultiLockSettings>();
}

bool MultiLockAnomalyListener::IsUnlockedForDisplay() const {
    const auto sync = MultiAnomalySync::Instance();
    // The camera is looked at only once the partner's lock is known, so having been elsewhere
    // before that does not count.
    if (!_controller || !sync || !sync->IsPeerLockApplied(_controller->ReportAnomalyId())) return false;
    UpdateHasLeftAnomalyCameraIfNeeded();
    return _hasLeftAnomalyCameraSinceLockApplied;
}

void MultiLockAnomalyListener::UpdateHasLeftAnomalyCameraIfNeeded() const {
    if (_hasLeftAnomalyCameraSinceLockApplied) return;
    const auto& view = _controller->CameraViewController();
    // Without a camera view this stays false, and the anomaly stays hidden.
    _hasLeftAnomalyCameraSinceLockApplied = view && view->LocationIndex() != _controller->LocationData().index;
}

void MultiLockAnomalyListener::OnUpdate() {
    // The result may have been lost on the way, and the report learnt from a snapshot.
    if (const auto registry = AnomalyManager::Instance();
        _isLockActive && registry && registry->IsReported(_controller->ReportAnomalyId())) {
        // Releases at once, and cancels a delayed release that is still waiting.
        ReleaseLock();
    }
}

void MultiLockAnomalyListener::OnDisplayStart(BaseAnomalyController& controller) {
    if (!_settings) return;
    if (!controller.HasMultiAdditionalSettings<RoleDependentSettings>()) {
        return Logger.Warning("MultiLockSettings is attached without RoleDependentSettings. AnomalyId={}",
                              controller.AnomalyId());
    }
    // Only the player with the assigned role is locked; the other side learns of it from the
    // broadcast in ApplyLock.
    if (LocalRole() == controller.AssignedRole) ApplyLock();
}

void MultiLockAnomalyListener::ApplyLock() {
    // The anomaly may be displayed again while locked; a second pass would subscribe, broadcast
    // and start the ramp anew.
    if (std::exchange(_isLockActive, true)) return;
    SetLocks(true);
    StartNoiseRampIfNeeded();
    if (const auto sync = MultiAnomalySync::Instance()) {
        // Subscribed before the broadcast, so that the handler is in place by the time the partner
        // can react.
        _reportResults =
            sync->OnReportResultHandled.Subscribe(this, &MultiLockAnomalyListener::HandleReportResultReceived);
        sync->BroadcastMultiLockApplied(_controller->ReportAnomalyId());
    }
    Logger.Info("ロック付与 AnomalyId={}, ReportAnomalyId={}, role={}", _controller->AnomalyId(),
                _controller->ReportAnomalyId(), EnumName(_controller->AssignedRole));
}

void MultiLockAnomalyListener::ReleaseLock() {
    // OnDestroy calls this even if no lock was ever applied; returning here keeps it from touching
    // a controller that may not be set.
    if (!std::exchange(_isLockActive, false)) return;
    _reportResults.Cancel();
    _hideOverlayCtsHelper.Cancel();
    SetLocks(false);
    ResetNoise();
    Logger.Info("ロック解除 AnomalyId={}", _controller->AnomalyId());
}

void MultiLockAnomalyListener::SetLocks(bool isLocked) const {
    // One tag for each control and anomaly: report id 7 gives MultiLock_Camera_7. Locking and
    // unlocking must build the same tag, and the settings are read both times, so they must not
    // change while the lock is held.
    const auto tag = [this](std::string_view control) {
        return fmt::format("MultiLock_{}_{}", control, _controller->ReportAnomalyId());
    };
    const auto screen = ICoopScreen::Find();
    const auto hud = InGameUIManager::Instance();
    const auto pointer = ClickEventManager::Instance();
    if (hud && _settings->lockCamera) hud->SetMultiCameraLocked(tag("Camera"), isLocked);
    if (hud && _settings->lockDisplayMode) hud->SetDisplayModeLocked(tag("DisplayMode"), isLocked);
    if (pointer && _settings->lockReport) pointer->SetClickLock(tag("Report"), isLocked, ClickEventType::All);
    if (screen) screen->SetLockOverlayShown(isLocked);
}

void MultiLockAnomalyListener::HandleReportResultReceived(const MultiReportResultPacket& result) {
    if (result.IsSuccess && result.ReportAnomalyId == _controller->ReportAnomalyId())
        ReleaseAndHideDelayedAsync().Forget();
}

Task<> MultiLockAnomalyListener::ReleaseAndHideDelayedAsync() {
    _hideOverlayCtsHelper.Reset();
    // ReleaseLock cancels this token, so the wait does not outlive the lock or the listener.
    co_await Delay(HideOverlayDelay, _hideOverlayCtsHelper.Token());
    ReleaseLock();
}

void MultiLockAnomalyListener::StartNoiseRampIfNeeded() {
    const auto effects = InGameEffectManager::Instance();
    if (!_settings->enableNoiseRamp || !effects || !_controller->CameraViewController()) return;
    const int locationIndex = _controller->CameraViewController()->LocationIndex();
    const auto table = effects->GetEffect(locationIndex);
    // Must be set before the ramp starts, which reads the camera and the original values from it.
    _noise = Noise{locationIndex, table->contains(typeid(VhsVolume)) ? (*table)[typeid(VhsVolume)] : nullptr};
    _noiseCtsHelper.Reset();
    RampNoiseAsync(_noiseCtsHelper.Token()).Forget();
}

Task<> MultiLockAnomalyListener::RampNoiseAsync(CancellationToken token) {
    const auto write = [this](float ratio) {
        auto& tape = InGameEffectManager::Instance()->SwitchEffect<VhsVolume>(_noise->locationIndex, true);
        for (const NoiseValue& noise : NoiseValues) {
            // Each value is computed from the original and not from the last frame, so steps do
            // not add up. Weight without an original starts at 0.05; with the default target 0.8
            // it stands at 0.425 halfway.
            tape.*noise.value = Lerp(GetOriginalOrDefault(_noise->original.get(), noise, noise.resting),
                                     *_settings.*noise.target, ratio);
        }
    };
    if (_settings->noiseStartDelayMs >= 1) co_await Delay(_settings->noiseStartDelayMs / 1000.f, token);
    // A duration of 0 or less skips the loop, and with it the division, and goes straight to the
    // targets.
    for (float elapsed = 0; elapsed < _settings->noiseRampSeconds; elapsed += Time::DeltaTime()) {
        write(elapsed / _settings->noiseRampSeconds);
        co_await NextFrame(token);
    }
    // The loop ends without having written a ratio of 1, so the exact targets are set here.
    write(1);
}

void MultiLockAnomalyListener::ResetNoise() {
    // Comes before `_noise` is emptied, since a ramp that ran on would read it.
    _noiseCtsHelper.Cancel();
    const auto ended = std::exchange(_noise, std::nullopt);
    const auto effects = InGameEffectManager::Instance();
    if (!ended || !effects) return;

    // The tape stays on only if the camera had it on before the static.
    auto& tape = effects->SwitchEffect<VhsVolume>(ended->locationIndex,
                                                  ended->original && ended->original->active.value_or(false));
    // Here unset values fall back to 0, not to the resting value, which serves only as the start
    // of the ramp.
    for (const NoiseValue& noise : NoiseValues)
        tape.*noise.value = GetOriginalOrDefault(ended->original.get(), noise, 0);
    effects->ApplyEffectsToCurrentLocation(ended->locationIndex);
}

}  // namespace orvale
