/*
 * Lists each effect as a name, the class of its parameter set, an expression over its own
 * parameters, and the parameters with their starting values. Clamped takes the initial value, the
 * least and the most, the last two being 0 and 1 if left out, and it clamps later writes, not the
 * initial value. WriteProperty builds the shader's property name from the parameter's name, so the
 * two have to be renamed together.
 */
#pragma once

#include "framework/presentation/post_effects/declare_effect.h"

/// The post effects that have a shader, which says what each parameter does.
namespace orvale {

namespace post {

// WriteProperty casts these to numbers, Everywhere to 0 and TowardsEdges to 1, so reordering the
// names changes what the shader gets.
BOOST_DEFINE_ENUM_CLASS(DoubleVisionMode, Everywhere, TowardsEdges)
BOOST_DEFINE_ENUM_CLASS(BlendMode, Cover, Add, Multiply, Screen)

}  // namespace post

// clang-format off
ORVALE_DRAWN_POST_EFFECT(ColorAdjustments, ColorAdjustmentsVolume, true,
    (postExposure, 0.f) (contrast, Clamped(0, -100, 100)) (colorFilter, Color::White)
    (hueShift, Clamped(0, -180, 180)) (saturation, Clamped(0, -100, 100)));

// The intensity may be negative here: -0.5 passes `!= 0` but would fail `> 0`.
ORVALE_DRAWN_POST_EFFECT(LensDistortion, LensDistortionVolume, intensity != 0,
    (intensity, Clamped(0, -1, 1)) (xMultiplier, Clamped(1)) (yMultiplier, Clamped(1)) (center, Vector2(0.5f))
    (scale, Clamped(1, 0.01f, 5)));

ORVALE_DRAWN_POST_EFFECT(LiftGammaGain, LiftGammaGainVolume, true,
    (lift, Vector4(1, 1, 1, 0)) (gamma, Vector4(1, 1, 1, 0)) (gain, Vector4(1, 1, 1, 0)));

ORVALE_DRAWN_POST_EFFECT(Vignette, VignetteVolume, intensity > 0,
    (color, Color::Black) (center, Vector2(0.5f)) (intensity, Clamped(0)) (smoothness, Clamped(0.2f, 0.01f, 1))
    (rounded, false));

ORVALE_DRAWN_POST_EFFECT(DoubleVision, DoubleVisionVolume, intensity > 0,
    (mode, DoubleVisionMode::Everywhere) (intensity, Clamped(0)));

ORVALE_DRAWN_POST_EFFECT(AmbientOcclusion2D, AmbientOcclusion2DVolume, intensity > 0,
    (aoOnly, false) (intensity, Clamped(0)) (luminanceThreshold, Clamped(0.05f)) (distance, Clamped(1, 0, 5))
    (blurAmount, Clamped(1, 0, 3)) (iterations, 1) (downscaling, 1));

// A parameter set can swap overlayTex but not remove it, since an empty TextureParameter counts as
// unset.
ORVALE_DRAWN_POST_EFFECT(Overlay, OverlayVolume, overlayTex && intensity > 0,
    (overlayTex, TextureParameter()) (intensity, Clamped(0)) (luminanceThreshold, Clamped(0)) (autoAspect, false)
    (blendMode, BlendMode::Cover) (tiling, Clamped(0)));

// The expression tests weight; intensity plays no part in it.
ORVALE_DRAWN_POST_EFFECT(Vhs, VhsVolume, weight > 0,
    (weight, Clamped(0)) (tape, Clamped(0)) (shades, Clamped(0)) (rocking, Clamped(0)) (squeeze, Clamped(0))
    (density, Clamped(0)) (intensity, Clamped(0)) (scale, Clamped(1, 0.25f, 8)) (flickering, Clamped(0))
    (color, Color::White) (bleed, Clamped(0)) (flow, Clamped(0)) (pulsation, Clamped(0)));
// clang-format on

}  // namespace orvale
