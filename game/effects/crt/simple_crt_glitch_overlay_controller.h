#pragma once

#include "game/effects/shading/shader_effect.h"

namespace orvale {

/// Turns the `Image` on its object into a film of scanlines, snow and dropouts over whatever lies behind it.
/// A changed field shows in the next frame.
class SimpleCRTGlitchOverlayController final : public ShaderEffect {
public:
    void TriggerGlitch(float duration, float intensity) { StartRoutine(GlitchBurst(duration, intensity)); }
    void TriggerStaticNoise(float duration, float intensity) { StartRoutine(StaticNoiseBurst(duration, intensity)); }

    float scanlineIntensity = 0.3f;
    int scanlineCount = 200;
    float scanlineSpeed = 1;
    float staticNoiseIntensity = 0.1f;
    float glitchIntensity = 0.1f;
    float glitchSpeed = UsualGlitchSpeed;
    float vignetteIntensity = 0.3f;
    float flickerSpeed = 10;
    float flickerIntensity = 0.05f;

private:
    static constexpr float UsualGlitchSpeed = 2;

    void OnCreate() override;
    void OnUpdate() override { Push(); }

    void Push();
    Routine GlitchBurst(float duration, float intensity);
    Routine StaticNoiseBurst(float duration, float intensity);

    ORVALE_FIELDS(SimpleCRTGlitchOverlayController, ShaderEffect, scanlineIntensity, scanlineCount, scanlineSpeed,
                  staticNoiseIntensity, glitchIntensity, glitchSpeed, vignetteIntensity, flickerSpeed, flickerIntensity)
};

}  // namespace orvale
