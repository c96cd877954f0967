#pragma once

#include "game/effects/shading/shader_effect.h"

namespace orvale {

/// What the glitches of images and sprites share: the settings, and the timer that rests for `glitchInterval` seconds
/// and then glitches for `glitchDuration`.
class GlitchControllerBase : public ShaderEffect {
public:
    /// Starts a glitch, or begins the running one anew.
    void TriggerGlitch();

    /// Starts or ends one glitch; the timer goes on either way.
    void SetGlitchEnabled(bool isEnabled);
    bool IsGlitching() const { return _isGlitching; }

    void SetGlitchStrength(float value);
    void SetGlitchSpeed(float value);

    float glitchInterval = 2;
    float glitchDuration = 0.5f;
    float strength = 20;
    float horizontalAmount = 0.7f;
    float verticalAmount = 0.3f;
    float randomness = 0.5f;
    float glitchSpeed = 1;
    float noiseIntensity = 0.5f;
    float noiseScale = 10;
    float blockGlitchAmount = 0.3f;
    float waveDistortionAmount = 0.3f;

protected:
    void OnStart() override;
    void OnUpdate() override;

    void PushGlitchSettings();

    /// Also starts the rest anew.
    void StopGlitch();

    virtual void OnGlitchStarted() {}
    virtual void OnGlitchStopped() {}

private:
    float _nextGlitchTime = 0;
    float _glitchEndTime = 0;
    bool _isGlitching = false;

    ORVALE_FIELDS(GlitchControllerBase, ShaderEffect, glitchInterval, glitchDuration, strength, horizontalAmount,
                  verticalAmount, randomness, glitchSpeed, noiseIntensity, noiseScale, blockGlitchAmount,
                  waveDistortionAmount)
};

}  // namespace orvale
