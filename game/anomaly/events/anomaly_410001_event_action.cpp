/*
 * Stages a scream, rising static and a forced camera change as one timed sequence.
 * OnPreparationAction does the main part and locks the player's controls; the lock lasts through
 * the following phases until OnRevertAction lifts it. The waits end on the base class's token, so
 * cancelling stops the sequence at its current wait.
 */
#include "game/anomaly/events/anomaly_410001_event_action.h"

#include "engine/tasks/wait.h"
#include "engine/time/time.h"
#include "framework/core/input/click_event_manager.h"
#include "framework/media/audio/audio_manager.h"
#include "framework/presentation/post_effects/drawn_effects.h"
#include "game/anomaly/context/in_game_context.h"
#include "game/anomaly/controllers/base_anomaly_controller.h"

namespace orvale {

namespace {

constexpr const char* ScreamSound = "ingame_10001_1_100004";
constexpr const char* StaticSound = "ingame_10001_2_100004";

IInGameUIHandler& Hud() {
    return *InGameContext::Instance().UIHandler;
}

void SetPlayerLocked(bool isLocked) {
    Hud().SetCameraLocked("Event", isLocked);
    Hud().SetInfraredLocked("Event", isLocked);
    ClickEventManager::Instance()->SetClickLock("LeftLongClickReport_Events", isLocked);
}

// Does not wait for the sound to load or finish; the delays alone set the pace.
void PlaySound(const char* accessKey) {
    AudioManager::Instance()->PlayAsync(AudioKind::Se, AudioLoadType::Key, accessKey).Forget();
}

}  // namespace

Task<> Anomaly410001EventAction::OnPreparationAction(bool /*isVisible*/) {
    const Ref<ICameraView> view = Controller()->CameraViewController();
    const int eventLocation = Controller()->LocationData().index;
    SetPlayerLocked(true);
    view->SetActiveLocation(eventLocation, true);

    co_await WaitMilliseconds(_beforeScreamDelayMillisecond);
    PlaySound(ScreamSound);
    co_await WaitMilliseconds(_afterScreamDelayMillisecond);

    // Kept in a variable because CameraChangeForce moves the view on: the static has to be cleared
    // from the location where it was built up, not from the new one.
    const int watchedLocation = view->LocationIndex();
    PlaySound(StaticSound);
    co_await BuildUpStatic(watchedLocation);
    Hud().SetInfraredModeForce(AnomalyDisplayType::Infrared, false);
    co_await WaitMilliseconds(_afterNoiseDelayMillisecond);

    Hud().CameraChangeForce(eventLocation);
    co_await WaitMilliseconds(_afterCameraChangeDelayMillisecond);
    SetStatic(watchedLocation, 0);
}

Task<> Anomaly410001EventAction::OnViewStartAction(bool /*isVisible*/) {
    Controller()->CameraViewController()->SetActiveLocation(Controller()->LocationData().index, true);
    return WaitMilliseconds(_afterViewStartDelayMillisecond);
}

Task<> Anomaly410001EventAction::OnRevertAction(bool /*isVisible*/) {
    co_await WaitMilliseconds(_beforeRevertDelayMillisecond);
    SetPlayerLocked(false);
}

Task<> Anomaly410001EventAction::BuildUpStatic(int locationIndex) {
    // At 0.5 s of a 2 s build-up the amount is 0.25. A time of 0 skips the loop, and with it the
    // division.
    for (float elapsed = 0; elapsed < _noiseAnimationTime; elapsed += Time::DeltaTime()) {
        SetStatic(locationIndex, elapsed / _noiseAnimationTime);
        co_await NextFrame(Token());
    }
    // Frame steps seldom land on the exact end, so the full amount is set here.
    SetStatic(locationIndex, 1);
}

void Anomaly410001EventAction::SetStatic(int locationIndex, float amount) const {
    const auto noise = std::make_shared<VhsVolume>();
    noise->active = true;
    // An amount of 0 gives back the defaults, which keep a little noise. With a target weight of
    // 0.45, an amount of 0.5 gives 0.25.
    noise->weight = std::lerp(DefaultWeight, _targetWeight, amount);
    noise->squeeze = std::lerp(DefaultSqueeze, _targetSqueeze, amount);
    noise->density = std::lerp(DefaultDensity, _targetDensity, amount);
    FindComponent<ILocationEffects>()->UpdateEffect(locationIndex, typeid(VhsVolume), noise);
}

}  // namespace orvale
