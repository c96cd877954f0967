/*
 * Draws an `Image` through a masked screen shader and keeps the shader's properties equal to the
 * fields. `OnCreate` binds the image and makes the material, and from then on `Push` copies the
 * fields across on each update. The power-off routine therefore touches only fields and leaves it
 * to `Push` to show them.
 */
#include "game/effects/crt/simple_crt_controller.h"

#include "engine/maths/scalar.h"
#include "engine/time/time.h"
#include "engine/ui/graphics/image.h"

namespace orvale {

void SimpleCRTController::OnCreate() {
    if (!Bind(GetComponent<Image>())) return;
    // The first `Push` gives the new material the field values at once, without waiting for the
    // first update.
    if (CreateMaterial("Custom/SimpleCRT_Masked", "SimpleCRT_Masked shader not found!")) Push();
}

// The mode reaches the shader twice, as a number (0, 1 or 2) and as keywords. `Normal` has no
// keyword of its own: it is what remains when both are off, so both must be set on every change.
void SimpleCRTController::SetDisplayMode(DisplayMode mode) {
    displayMode = mode;
    SetProperty("_DisplayMode", static_cast<float>(mode));
    // The shader draws each mode as a variant of its own.
    SetKeyword("_DISPLAYMODE_NIGHTVISION", mode == DisplayMode::NightVision);
    SetKeyword("_DISPLAYMODE_THERMO", mode == DisplayMode::Thermo);
}

void SimpleCRTController::Push() {
    // Goes through the setter so that a mode written straight into the field switches the keywords
    // too.
    SetDisplayMode(displayMode);
    SetProperty("_DistortionAmount", distortionAmount);
    SetProperty("_ChromaticAberration", chromaticAberration);
    SetProperty("_Brightness", brightness);
    SetProperty("_Contrast", contrast);
    SetProperty("_NightContrast", nightContrast);
    SetProperty("_NightSaturation", nightSaturation);
    SetProperty("_NightLift", nightLift);
    SetProperty("_NightGain", nightGain);
    SetProperty("_NightGamma", nightGamma);
    SetProperty("_ThermoIntensity", thermoIntensity);
    SetProperty("_ThermoContrastBoost", thermoContrastBoost);
    SetProperty("_ThermoPixelDensity", thermoPixelDensity);
    SetProperty("_ThermoEdgeStrength", thermoEdgeStrength);
    SetProperty("_ThermoEdgeSize", thermoEdgeSize);
    SetProperty("_ThermoEdgeThreshold", thermoEdgeThreshold);
    SetProperty("_ThermoHeatCeiling", thermoHeatCeiling);
}

Routine SimpleCRTController::PowerOffAnimation() {
    constexpr float DyingSeconds = 0.3f;
    constexpr float DarkSeconds = 0.5f;
    constexpr float FullDistortion = 0.1f;

    const float startBrightness = brightness;
    const float startDistortion = distortionAmount;
    for (float elapsed = 0; elapsed < DyingSeconds;) {
        elapsed += Time::DeltaTime();
        const float progress = elapsed / DyingSeconds;
        // Squaring makes the light fade slowly at first and then fast, while the distortion grows
        // evenly. Halfway, at 0.15 seconds, brightness 1 has dropped only to 0.75, and distortion
        // 0.02 has reached 0.06.
        brightness = Lerp(startBrightness, 0.f, progress * progress);
        distortionAmount = Lerp(startDistortion, FullDistortion, progress);
        co_yield Routine::NextFrame;
    }
    co_yield DarkSeconds;
    // Puts back the values read at the start, so settings other than the defaults survive the
    // effect.
    brightness = startBrightness;
    distortionAmount = startDistortion;
}

}  // namespace orvale
