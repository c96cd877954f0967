/*
 * Feeds a glitch overlay shader from plain fields, which `Push` copies to the material on each
 * update. The two bursts are routines that change those fields for a while and then put them back.
 * They work on different fields, one on the glitch and the other on the static noise, so both can
 * run at once.
 */
#include "game/effects/crt/simple_crt_glitch_overlay_controller.h"

#include "engine/maths/random.h"
#include "engine/maths/scalar.h"
#include "engine/time/time.h"
#include "engine/ui/graphics/image.h"

namespace orvale {

void SimpleCRTGlitchOverlayController::OnCreate() {
    if (!Bind(GetComponent<Image>())) return;
    if (CreateMaterial("Custom/SimpleCRT_GlitchOverlay", "SimpleCRT_GlitchOverlay shader not found!")) Push();
}

void SimpleCRTGlitchOverlayController::Push() {
    SetProperty("_ScanlineIntensity", scanlineIntensity);
    SetProperty("_ScanlineCount", static_cast<float>(scanlineCount));
    SetProperty("_ScanlineSpeed", scanlineSpeed);
    SetProperty("_NoiseIntensity", staticNoiseIntensity);
    SetProperty("_GlitchIntensity", glitchIntensity);
    SetProperty("_GlitchSpeed", glitchSpeed);
    SetProperty("_VignetteIntensity", vignetteIntensity);
    SetProperty("_FlickerSpeed", flickerSpeed);
    SetProperty("_FlickerIntensity", flickerIntensity);
}

Routine SimpleCRTGlitchOverlayController::GlitchBurst(float duration, float intensity) {
    constexpr float ChanceToHold = 0.6f;

    const float resting = glitchIntensity;
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::DeltaTime();
        // A new strength and speed are drawn only when the value exceeds 0.6. In the other frames
        // the last pair stays, which gives uneven jumps instead of a steady flicker.
        if (Random::Value() > ChanceToHold) {
            glitchIntensity = Random::Range(0.f, intensity);
            glitchSpeed = Random::Range(1.f, 5.f);
        }
        co_yield Routine::NextFrame;
    }
    glitchIntensity = resting;
    // The strength returns to what it was before the burst, but the speed returns to the constant
    // 2, whatever it was before.
    glitchSpeed = UsualGlitchSpeed;
}

Routine SimpleCRTGlitchOverlayController::StaticNoiseBurst(float duration, float intensity) {
    constexpr float FadeSeconds = 0.1f;

    const float resting = staticNoiseIntensity;
    for (float elapsed = 0; elapsed < FadeSeconds;) {
        elapsed += Time::DeltaTime();
        staticNoiseIntensity = Lerp(resting, intensity, elapsed / FadeSeconds);
        co_yield Routine::NextFrame;
    }
    // `duration` covers both fades as well as the hold: a burst of 1 second rises for 0.1, holds
    // for 0.8 and falls for 0.1.
    co_yield duration - 2 * FadeSeconds;
    for (float elapsed = 0; elapsed < FadeSeconds;) {
        elapsed += Time::DeltaTime();
        staticNoiseIntensity = Lerp(intensity, resting, elapsed / FadeSeconds);
        co_yield Routine::NextFrame;
    }
    // The last step of the fade seldom falls exactly on `FadeSeconds`, so the resting value is set
    // outright.
    staticNoiseIntensity = resting;
}

}  // namespace orvale
