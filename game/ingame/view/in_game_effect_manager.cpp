/*
 * Keeps a table from camera number to that camera's post effect sets, and while the game is being
 * played applies the entry of the camera on screen at every update. SetupAsync has to run first,
 * since it fetches the camera view that the updates ask for the number. Later UpdateEffect swaps
 * single sets in and out by type. The preset is built afresh from the same shared pointers each
 * time, so a parameter changed inside a set is picked up without another call here.
 */
#include "game/ingame/view/in_game_effect_manager.h"

#include "framework/core/state/game_manager.h"
#include "framework/presentation/post_effects/drawn_effects.h"
#include "framework/presentation/post_effects/pe_volume_manager.h"
#include "game/anomaly/tables/in_game_master_manager.h"

namespace orvale {

namespace {

/// Holds the parameters that static turns up. Null when the profile has no tape.
std::shared_ptr<PEVolume> PresentTape() {
    const auto profile = PEVolumeManager::Instance()->GetVolumeProfile();
    const post::Vhs* tape = profile ? profile->Find<post::Vhs>() : nullptr;
    if (!tape) return nullptr;

    // A new object for each call, so cameras set up in one loop never share a tape set.
    const auto volume = std::make_shared<VhsVolume>();
    volume->active = tape->active;
    volume->weight = tape->weight;
    volume->squeeze = tape->squeeze;
    volume->density = tape->density;
    volume->intensity = tape->intensity;
    volume->tape = tape->tape;
    return volume;
}

}  // namespace

Task<> InGameEffectManager::SetupAsync(float /*deltaTime*/) {
    _cameraViewController = ICameraView::Main();
    for (const CameraLocation& location : InGameMasterManager::Instance().CameraLocationMaster->CurrentDatas) {
        UpdateEffect(location.locationIndex, typeid(VhsVolume), PresentTape());
    }
    return {};
}

Task<> InGameEffectManager::UpdateAsync(float /*deltaTime*/) {
    if (GameManager::Instance().IsPlay) ApplyEffectsToCurrentLocation(_cameraViewController->LocationIndex());
    return {};
}

void InGameEffectManager::UpdateEffect(int locationIndex, std::type_index volumeType,
                                       std::shared_ptr<PEVolume> volume) {
    // A camera seen for the first time gets a null pointer from the brackets, filled on the next
    // line; the rest of the class relies on entries never being null.
    std::shared_ptr<Effects>& effects = _locationEffects[locationIndex];
    if (!effects) effects = std::make_shared<Effects>();
    if (volume) {
        (*effects)[volumeType] = std::move(volume);
    } else {
        effects->erase(volumeType);
    }
}

void InGameEffectManager::ApplyEffectsToCurrentLocation(int locationIndex) const {
    PEVolumeManager& volumes = *PEVolumeManager::Instance();
    const auto entry = _locationEffects.find(locationIndex);
    // Differs from a camera whose sets were all erased: that one keeps an empty entry and goes on
    // to apply an empty preset.
    if (entry == _locationEffects.end()) return volumes.ResetPresetVolume();

    PEVolumeList preset;
    for (const auto& [type, volume] : *entry->second) preset.push_back(volume);

    const std::string key = std::to_string(locationIndex);
    volumes.AddPresetVolume(key, std::move(preset));
    // The reset stands before the apply, so that the camera's own preset has the last word.
    volumes.ResetPresetVolume();
    volumes.ApplyPresetVolume(key);
}

// Erasing through the returned pointer changes the table itself, which RemoveEffect relies on; for
// an unknown camera it only touches a temporary.
auto InGameEffectManager::GetEffect(int locationIndex) const -> std::shared_ptr<Effects> {
    const auto entry = _locationEffects.find(locationIndex);
    return entry == _locationEffects.end() ? std::make_shared<Effects>() : entry->second;
}

}  // namespace orvale
