/*
 * Plays the ending of a lost shift in front of one camera. `Setup` comes first: it hides the
 * scenes and drops entries without an element, so that `PlayAsync` can use whichever entry it
 * draws. `PlayAsync` then hides the interface, waits for the switch-off, clears the camera's
 * effects and waits for the drawn scene, whose own flag `IsCompletion` reads through `_target`.
 */
#include "game/ingame/failure/failure_effect_controller.h"

#include "framework/presentation/post_effects/drawn_effects.h"
#include "game/anomaly/context/in_game_context.h"
#include "game/anomaly/tables/in_game_master_manager.h"
#include "game/common/game_log.h"
#include "game/common/weighted_pick.h"
#include "game/effects/thermography/thermography.h"
#include "game/ingame/view/in_game_effect_manager.h"

namespace orvale {

namespace {

constexpr GameLog Logger{"FailureEffectController"};

// The comma fold makes one `SwitchEffect` call per listed type, in the order written.
template <class... Volumes>
void SwitchOff(int locationIndex) {
    (InGameEffectManager::Instance()->SwitchEffect<Volumes>(locationIndex, false), ...);
}

}  // namespace

void FailureEffectController::Setup() {
    _target = nullptr;
    if (_tvOffElement) _tvOffElement->Setup();

    // Must come before the loop below, which calls into the elements without testing them.
    const size_t dropped = std::erase_if(_dataList, [](const FailureEffectData& data) { return !data.element; });
    if (dropped > 0) Logger.Error("{} of the failure scenes have no element, and are skipped.", dropped);
    for (const FailureEffectData& data : _dataList) data.element->Setup();
}

Task<> FailureEffectController::PlayAsync(float cameraPositionX, int locationIndex) {
    if (_dataList.empty()) co_return;
    Owner()->SetWorldPosition({cameraPositionX, 0, 0});
    InGameContext::Instance().UIHandler->SetView(false);
    if (_tvOffElement) co_await _tvOffElement->PlayAsync();
    EffectOff(locationIndex);

    // When no index comes back from the draw, the first entry is played; the check at the top
    // guarantees that there is one.
    _target = _dataList[PickByWeight(_dataList, &FailureEffectData::weight).value_or(0)].element;
    co_await _target->PlayAsync();
}

void FailureEffectController::EffectOff(int locationIndex) {
    SwitchOff<VhsVolume, VignetteVolume, ColorAdjustmentsVolume, LiftGammaGainVolume>(locationIndex);
    if (InGameMasterManager::Instance().InGameSceneData().IsMulti()) {
        SwitchOff<ThermographyPEVolume>(locationIndex);
    }
    SwitchOff<AmbientOcclusion2DVolume, LensDistortionVolume, DoubleVisionVolume>(locationIndex);
    InGameEffectManager::Instance()->ApplyEffectsToCurrentLocation(locationIndex);
}

}  // namespace orvale
