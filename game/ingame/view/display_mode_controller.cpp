/*
 * Switches the display modes on and off and puts their look on the cameras. Change toggles a mode
 * and ChangeForce sets it; both go through Switch, which records the mode, refreshes the anomalies
 * and decoys, and updates the effects of all locations below the given maximum. The sound and the
 * indicator image follow separately, without holding up the caller. Setup must have supplied the
 * location table before that.
 */
#include "game/ingame/view/display_mode_controller.h"

#include "framework/core/objects/scene_object_ex.h"
#include "framework/media/audio/audio_manager.h"
#include "framework/presentation/post_effects/drawn_effects.h"
#include "game/anomaly/controllers/anomaly_controller_manager.h"
#include "game/anomaly/decoys/not_possible_anomaly_controller_manager.h"
#include "game/common/game_log.h"
#include "game/effects/thermography/thermography.h"
#include "game/ingame/view/in_game_effect_manager.h"

namespace orvale {

namespace {

constexpr GameLog Logger{"DisplayModeController"};

/// Night vision also lifts the dark corners that the other views have.
void SetInfraredLook(int locationIndex, const CameraInfraredEffectData& look, bool isOn) {
    InGameEffectManager& effects = *InGameEffectManager::Instance();
    // All three parts are optional, and a missing one leaves that effect as it was.
    if (const auto& data = look.vignetteData) {
        auto& vignette = effects.SwitchEffect<VignetteVolume>(locationIndex, !isOn);
        vignette.intensity = data->intensity;
        vignette.smoothness = data->smoothness;
    }
    if (const auto& data = look.colorAdjustmentsData) {
        auto& colors = effects.SwitchEffect<ColorAdjustmentsVolume>(locationIndex, isOn);
        colors.contrast = data->contrast;
        colors.saturation = data->saturation;
    }
    if (const auto& data = look.liftGammaGainData) {
        auto& tones = effects.SwitchEffect<LiftGammaGainVolume>(locationIndex, isOn);
        // Lift and gain are stored around 1 and handed over around 0: 1 becomes 0 and 1.25 becomes
        // 0.25. Gamma is inverted, so 2 becomes 0.5 and the table must not hold zero.
        tones.lift = Vector4(0, 0, 0, data->lift - 1);
        tones.gamma = Vector4(0, 0, 0, 1 / data->gamma);
        tones.gain = Vector4(0, 0, 0, data->gain - 1);
    }
}

}  // namespace

void DisplayModeController::Setup(Asset<CameraLocationMaster> cameraLocationMaster, int maxIndex) {
    SetActiveSafe(_onImageObject, false);
    _modesOn.clear();
    // The two calls below read the table through this member, so it has to be set before them.
    _cameraLocationMaster = std::move(cameraLocationMaster);
    SetInfraredPEVolumes(maxIndex, false);
    SetThermographyPEVolumes(maxIndex, false);
}

void DisplayModeController::Change(int maxIndex, AnomalyDisplayType anomalyDisplayType) {
    using enum AnomalyDisplayType;
    // Must be read before Switch, which changes the answer.
    const bool isOn = !IsDisplayMode(anomalyDisplayType);
    Switch(maxIndex, anomalyDisplayType, isOn);
    // The heat camera shares the infrared sounds. Here both modes are heard, while ChangeForce
    // sounds for infrared alone.
    AnnounceAsync(isOn, anomalyDisplayType == Infrared || anomalyDisplayType == Thermography).Forget();
}

void DisplayModeController::ChangeForce(int maxIndex, AnomalyDisplayType anomalyDisplayType, bool isActive) {
    // A mode already in the wanted state causes no refresh, no sound and no change to the image.
    if (IsDisplayMode(anomalyDisplayType) == isActive) return;
    Switch(maxIndex, anomalyDisplayType, isActive);
    AnnounceAsync(isActive, anomalyDisplayType == AnomalyDisplayType::Infrared).Forget();
}

void DisplayModeController::Switch(int maxIndex, AnomalyDisplayType type, bool isOn) {
    // Modes are kept as a set, so switching one on does not switch another off. The set changes
    // before the refresh, so a display that asks for the mode gets the new answer.
    if (isOn) {
        _modesOn.insert(type);
    } else {
        _modesOn.erase(type);
    }

    // Either manager may be absent, and the switch goes on without it.
    if (const auto anomalies = AnomalyControllerManager::Instance()) anomalies->RefreshAllDisplays();
    if (const auto decoys = NotPossibleAnomalyControllerManager::Instance()) decoys->RefreshAllDisplays();
    if (type == AnomalyDisplayType::Infrared) SetInfraredPEVolumes(maxIndex, isOn);
    if (type == AnomalyDisplayType::Thermography) SetThermographyPEVolumes(maxIndex, isOn);
}

Task<> DisplayModeController::AnnounceAsync(bool isOn, bool hasSound) const {
    if (hasSound) {
        const char* sound = isOn ? "IngameCameraInfraredOn" : "IngameCameraInfraredOff";
        co_await AudioManager::Instance()->PlayAsync(AudioKind::Se, AudioLoadType::Key, sound);
    }
    // With a sound, the image changes only after the wait for it; otherwise it changes at once.
    SetActiveSafe(_onImageObject, isOn);
}

void DisplayModeController::SetInfraredPEVolumes(int maxIndex, bool isInfraredMode) const {
    // The bound is exclusive: a maximum of 6 covers locations 1 to 5. A gap in the table is logged
    // and the rest still get their look.
    for (int index = 1; index < maxIndex; ++index) {
        const CameraLocation* location = _cameraLocationMaster->GetLocation(index);
        if (!location) {
            Logger.Warning("Location is null at index: {}", index);
        } else if (!location->infraredEffectData) {
            Logger.Warning("infraredEffectData is null at index: {}", index);
        } else {
            SetInfraredLook(index, *location->infraredEffectData, isInfraredMode);
        }
    }
}

void DisplayModeController::SetThermographyPEVolumes(int maxIndex, bool isThermographyMode) const {
    for (const CameraLocation& location : _cameraLocationMaster->CurrentDatas) {
        // Stopping at the first number past the bound relies on rows in ascending order; a smaller
        // number after it would be missed.
        if (location.locationIndex >= maxIndex) break;
        InGameEffectManager::Instance()->SwitchEffect<ThermographyPEVolume>(location.locationIndex, isThermographyMode);
    }
}

}  // namespace orvale
