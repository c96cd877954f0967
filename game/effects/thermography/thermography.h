#pragma once

#include "framework/presentation/post_effects/declare_effect.h"

namespace orvale {

/// The heat camera's look. A profile must give it an intensity, as the display mode only switches it on and off.
// clang-format off
ORVALE_DRAWN_POST_EFFECT(Thermography, ThermographyPEVolume, intensity > 0,
    (intensity, Clamped(0)) (contrastBoost, Clamped(1.5f, 1, 3)) (noiseIntensity, Clamped(0.05f, 0, 0.3f))
    (noiseScale, 300.f) (vignetteIntensity, Clamped(0.4f)) (vignetteSmoothness, Clamped(0.5f))
    (pixelDensity, Clamped(0, 0, 640)) (edgeStrength, Clamped(0, 0, 2)) (edgeSize, Clamped(1, 1, 20))
    (edgeThreshold, Clamped(0)) (grainIntensity, Clamped(0, 0, 0.3f)) (whiteStart, Clamped(1, 1, 10))
    (gradientTex, RemovableTexture()));
// clang-format on

}  // namespace orvale
