/*
 * Runs the timing that the glitch effects share: wait for the interval, glitch for the duration,
 * wait again. `TriggerGlitch` and `StopGlitch` switch the state and the shader flag, then call a
 * hook for the derived class. A glitch started by hand ends on the same timer as one started by
 * the clock.
 */
#include "game/effects/glitch/glitch_controller_base.h"

#include "engine/maths/scalar.h"
#include "engine/time/time.h"

namespace orvale {

void GlitchControllerBase::OnStart() {
    _nextGlitchTime = Time::Now() + glitchInterval;
}

void GlitchControllerBase::OnUpdate() {
    if (!EffectMaterial()) return;
    if (!_isGlitching && Time::Now() >= _nextGlitchTime) TriggerGlitch();
    if (_isGlitching && Time::Now() >= _glitchEndTime) StopGlitch();
}

void GlitchControllerBase::TriggerGlitch() {
    _isGlitching = true;
    _glitchEndTime = Time::Now() + glitchDuration;
    SetProperty("_IsGlitching", 1);
    OnGlitchStarted();
}

void GlitchControllerBase::StopGlitch() {
    _isGlitching = false;
    // The wait counts from the end of a glitch, so an interval of 3 and a duration of 0.5 give a
    // start about every 3.5 seconds.
    _nextGlitchTime = Time::Now() + glitchInterval;
    SetProperty("_IsGlitching", 0);
    OnGlitchStopped();
}

void GlitchControllerBase::SetGlitchEnabled(bool isEnabled) {
    // Without this check, repeated calls would keep moving the end of a running glitch, or the
    // start of the next.
    if (isEnabled == _isGlitching) return;
    if (isEnabled) {
        TriggerGlitch();
    } else {
        StopGlitch();
    }
}

void GlitchControllerBase::SetGlitchStrength(float value) {
    strength = Clamp(value, 0.f, 100.f);
    SetProperty("_GlitchStrength", strength);
}

void GlitchControllerBase::SetGlitchSpeed(float value) {
    glitchSpeed = Clamp(value, 0.1f, 5.f);
    SetProperty("_GlitchSpeed", glitchSpeed);
}

// Sends the fields as they stand; the limits on strength and speed are applied in the setters
// above.
void GlitchControllerBase::PushGlitchSettings() {
    SetProperty("_GlitchStrength", strength);
    SetProperty("_HorizontalAmount", horizontalAmount);
    SetProperty("_VerticalAmount", verticalAmount);
    SetProperty("_Randomness", randomness);
    SetProperty("_GlitchSpeed", glitchSpeed);
    SetProperty("_NoiseIntensity", noiseIntensity);
    SetProperty("_NoiseScale", noiseScale);
    SetProperty("_BlockGlitchAmount", blockGlitchAmount);
    SetProperty("_WaveDistortionAmount", waveDistortionAmount);
}

}  // namespace orvale
