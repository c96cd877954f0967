/*
 * Declares effects whose parameters are bare values, textures or curves, without the ranges and
 * the expression that drawn_effects.h gives. The enums come first because the declarations use
 * them as parameter types. Every declaration pairs an effect with its parameter set.
 * PEVolume::UpdateVolume merges one set into another of the same class, and ApplyToProfile copies
 * a set to the effect, and both touch only what the set holds.
 */
#pragma once

#include "engine/animation/curve.h"
#include "framework/presentation/post_effects/drawn_effects.h"

/// The post effects that profiles and presets can hold, merge and apply, but that have no shader and draw nothing.
namespace orvale {

namespace post {

// The first name in an enum has the value 0, which is what `BlurKernel()` yields: Bell. A new name
// put in front would change the starting value of the parameters of that type.
BOOST_DEFINE_ENUM_CLASS(BlurKernel, Bell, Box)
BOOST_DEFINE_ENUM_CLASS(ColorSource, Fixed, Picture, Surroundings)
BOOST_DEFINE_ENUM_CLASS(DepthUse, Even, ByDistance)
BOOST_DEFINE_ENUM_CLASS(Direction, Horizontal, Vertical)
BOOST_DEFINE_ENUM_CLASS(EdgeSource, Brightness, Depth, Slope)
BOOST_DEFINE_ENUM_CLASS(FocusMode, Off, Soft, Lens)
BOOST_DEFINE_ENUM_CLASS(FocusShape, Band, Circle)
BOOST_DEFINE_ENUM_CLASS(FogFalloff, Linear, Exponential)
BOOST_DEFINE_ENUM_CLASS(GrainSize, Fine, Medium, Coarse)
BOOST_DEFINE_ENUM_CLASS(PixelGrid, Free, Coarse, Fine)
BOOST_DEFINE_ENUM_CLASS(Quality, Low, Medium, High)
BOOST_DEFINE_ENUM_CLASS(RippleShape, Rings, Waves)
BOOST_DEFINE_ENUM_CLASS(SharpenMethod, Plain, Adaptive)
BOOST_DEFINE_ENUM_CLASS(SplitPattern, Line, Cross)
BOOST_DEFINE_ENUM_CLASS(StrokeSpace, Screen, World)
BOOST_DEFINE_ENUM_CLASS(TileShape, Triangle, Hexagon, Circle)
BOOST_DEFINE_ENUM_CLASS(ToneCurve, None, Soft, Filmic)
BOOST_DEFINE_ENUM_CLASS(TubeShape, Convex, Concave, Rounded)

}  // namespace post

// clang-format off
ORVALE_POST_EFFECT(Bloom, BloomVolume,
    (threshold, float()) (intensity, float()) (scatter, float()) (tint, Color()) (clamp, float())
    (highQualityFiltering, bool()) (dirtTexture, TextureParameter()) (dirtIntensity, float()));

// Three outputs by three inputs make nine numbers, all starting at 0. A set can change
// redOutGreenIn alone and leave the other eight.
ORVALE_POST_EFFECT(ChannelMixer, ChannelMixerVolume,
    (redOutRedIn, float()) (redOutGreenIn, float()) (redOutBlueIn, float()) (greenOutRedIn, float())
    (greenOutGreenIn, float()) (greenOutBlueIn, float()) (blueOutRedIn, float()) (blueOutGreenIn, float())
    (blueOutBlueIn, float()));

ORVALE_POST_EFFECT(ChromaticAberration, ChromaticAberrationVolume,
    (intensity, float()));

// An asset has no optional around it: an empty curve means unset, so a set can swap the curve but
// not take it away.
ORVALE_POST_EFFECT(ColorCurves, ColorCurvesVolume,
    (masterCurve, Asset<Curve>()));

// The two are copied independently: a set that holds only a contribution keeps the effect's
// texture.
ORVALE_POST_EFFECT(ColorLookup, ColorLookupVolume,
    (lookupTexture, TextureParameter()) (contribution, float()));

// The mode starts as Off, and setting a distance or the aperture does not change it. A preset
// meant to leave Off has to set the mode too.
ORVALE_POST_EFFECT(DepthOfField, DepthOfFieldVolume,
    (mode, FocusMode()) (gaussianStart, float()) (gaussianEnd, float()) (gaussianMaxRadius, float())
    (highQualitySampling, bool()) (focusDistance, float()) (aperture, float()) (focalLength, float())
    (bladeCount, int()) (bladeCurvature, float()) (bladeRotation, float()));

ORVALE_POST_EFFECT(FilmGrain, FilmGrainVolume,
    (type, GrainSize()) (intensity, float()) (response, float()));

// `clamp` is a parameter like the others and limits nothing here. An intensity of 3 stays 3, where
// the Clamped one of Vignette would hold 1.
ORVALE_POST_EFFECT(MotionBlur, MotionBlurVolume,
    (quality, Quality()) (intensity, float()) (clamp, float()));

ORVALE_POST_EFFECT(PaniniProjection, PaniniProjectionVolume,
    (distance, float()) (cropToFit, float()));

// Start and end are separate parameters: a set with only shadowsEnd keeps the effect's
// shadowsStart, and no order between the two is enforced here.
ORVALE_POST_EFFECT(ShadowsMidtonesHighlights, ShadowsMidtonesHighlightsVolume,
    (shadows, Vector4()) (midtones, Vector4()) (highlights, Vector4()) (shadowsStart, float()) (shadowsEnd, float())
    (highlightsStart, float()) (highlightsEnd, float()));

// Shares the names `shadows` and `highlights` with ShadowsMidtonesHighlights, but as Color and not
// Vector4. The two cannot be merged, since UpdateVolume checks the class of the set first.
ORVALE_POST_EFFECT(SplitToning, SplitToningVolume,
    (shadows, Color()) (highlights, Color()) (balance, float()));

ORVALE_POST_EFFECT(Tonemapping, TonemappingVolume,
    (mode, ToneCurve()));

ORVALE_POST_EFFECT(WhiteBalance, WhiteBalanceVolume,
    (temperature, float()) (tint, float()));

// Here iterations and downscaling start at 0, while those of AmbientOcclusion2D start at 1, so a
// reader cannot count on at least 1.
ORVALE_POST_EFFECT(Blur, BlurVolume,
    (mode, BlurKernel()) (highQuality, bool()) (distanceFade, bool()) (startFadeDistance, float())
    (endFadeDistance, float()) (amount, float()) (iterations, int()) (downscaling, int()));

// Quality is shared with MotionBlur, Sunshafts and LightStreaks, so a change to its names reaches
// all four effects.
ORVALE_POST_EFFECT(TiltShift, TiltShiftVolume,
    (amount, float()) (mode, FocusShape()) (quality, Quality()) (areaSize, float()) (areaFalloff, float())
    (offset, float()) (angle, float()));

ORVALE_POST_EFFECT(RadialBlur, RadialBlurVolume,
    (amount, float()) (center, Vector2()) (angle, float()) (iterations, int()));

// A set that turns distanceFade off leaves both distances in place, so they still hold when it is
// turned on again.
ORVALE_POST_EFFECT(Caustics, CausticsVolume,
    (intensity, float()) (causticsTexture, TextureParameter()) (brightness, float()) (luminanceThreshold, float())
    (projectFromSun, bool()) (minHeight, float()) (minHeightFalloff, float()) (maxHeight, float())
    (maxHeightFalloff, float()) (size, float()) (speed, float()) (distanceFade, bool()) (startFadeDistance, float())
    (endFadeDistance, float()));

ORVALE_POST_EFFECT(CloudShadows, CloudShadowsVolume,
    (density, float()) (speed, float()) (size, float()) (direction, Vector2()) (projectFromSun, bool())
    (startFadeDistance, float()) (endFadeDistance, float()));

// ColorSource, which starts as Fixed, also serves HueShift3D and Gradient.
ORVALE_POST_EFFECT(Fog, FogVolume,
    (globalDensity, float()) (useSceneSettings, bool()) (fogMode, FogFalloff()) (fogStartDistance, float())
    (colorSource, ColorSource()) (fogColor, Color()) (distanceFog, bool()) (useRadialDistance, bool())
    (distanceDensity, float()) (horizonMinMax, Vector2()) (influence, float()) (enableDirectionalLight, bool())
    (heightFog, bool()));

// BlendMode comes from drawn_effects.h and starts as Cover. Reordering it there also changes the
// numbers that the Overlay shader gets.
ORVALE_POST_EFFECT(Sunshafts, SunshaftsVolume,
    (intensity, float()) (resolution, Quality()) (highQuality, bool()) (useCasterColor, bool()) (color, Color())
    (useCasterIntensity, bool()) (blendMode, BlendMode()) (skyColorThreshold, Color()) (falloff, float())
    (length, float()));

ORVALE_POST_EFFECT(Colorize, ColorizeVolume,
    (mode, BlendMode()) (intensity, float()) (colorRamp, TextureParameter()));

ORVALE_POST_EFFECT(HueShift3D, HueShift3DVolume,
    (colorSource, ColorSource()) (gradientTex, TextureParameter()) (intensity, float()) (speed, float()) (size, float())
    (geoInfluence, float()));

// The near and far textures are set one by one: a set with only lutFar keeps the effect's lutNear.
ORVALE_POST_EFFECT(LUT, LUTVolume,
    (mode, DepthUse()) (startFadeDistance, float()) (endFadeDistance, float()) (intensity, float())
    (lutNear, TextureParameter()) (lutFar, TextureParameter()) (invert, float()) (vibrance, float())
    (vibranceRGBBalance, Color()));

ORVALE_POST_EFFECT(Sharpen, SharpenVolume,
    (mode, SharpenMethod()) (amount, float()) (radius, float()) (contrast, float()));

ORVALE_POST_EFFECT(Kaleidoscope, KaleidoscopeVolume,
    (radialSplits, int()) (horizontalSplits, int()) (verticalSplits, int()) (center, Vector2())
    (maintainAspectRatio, bool()));

// CopySetTo matches fields by name, so code that uses these has to keep the exact spelling,
// chromaticAbberation included.
ORVALE_POST_EFFECT(LensFlares, LensFlaresVolume,
    (debug, bool()) (intensity, float()) (luminanceThreshold, float()) (iterations, int()) (distance, float())
    (falloff, float()) (haloSize, float()) (haloWidth, float()) (maskTex, TextureParameter())
    (chromaticAbberation, float()) (colorTex, TextureParameter()) (blur, float()) (passes, int()));

ORVALE_POST_EFFECT(LightStreaks, LightStreaksVolume,
    (quality, Quality()) (debug, bool()) (intensity, float()) (luminanceThreshold, float()) (direction, float())
    (blur, float()) (iterations, int()) (downscaling, int()));

ORVALE_POST_EFFECT(ColorSplit, ColorSplitVolume,
    (mode, SplitPattern()) (offset, float()) (edgeMasking, float()) (luminanceThreshold, float()));

ORVALE_POST_EFFECT(Dithering, DitheringVolume,
    (lut, TextureParameter()) (intensity, float()) (luminanceThreshold, float()) (tiling, float()));

// Choosing a resolutionPreset does not change the resolution number; both are kept side by side.
ORVALE_POST_EFFECT(Pixelize, PixelizeVolume,
    (amount, float()) (resolution, int()) (resolutionPreset, PixelGrid()) (preserveAspectRatio, bool())
    (centerPixel, bool()));

ORVALE_POST_EFFECT(Posterize, PosterizeVolume,
    (hsvMode, bool()) (levels, int()) (hue, int()) (saturation, int()) (value, int()));

ORVALE_POST_EFFECT(Scanlines, ScanlinesVolume,
    (intensity, float()) (amount, float()) (speed, float()));

// maxSize is a parameter of its own and does not bound writes to size: with maxSize 1, a size of 2
// stays 2.
ORVALE_POST_EFFECT(BlackBars, BlackBarsVolume,
    (mode, Direction()) (size, float()) (maxSize, float()));

ORVALE_POST_EFFECT(Danger, DangerVolume,
    (overlayTex, TextureParameter()) (color, Color()) (intensity, float()) (size, float()));

ORVALE_POST_EFFECT(Gradient, GradientVolume,
    (intensity, float()) (input, ColorSource()) (color1, Color()) (color2, Color()) (rotation, float())
    (gradientTex, TextureParameter()) (mode, BlendMode()));

ORVALE_POST_EFFECT(Refraction, RefractionVolume,
    (normalMap, TextureParameter()) (amount, float()) (tint, Color()));

ORVALE_POST_EFFECT(Ripples, RipplesVolume,
    (mode, RippleShape()) (strength, float()) (distance, float()) (speed, float()) (width, float()) (height, float()));

ORVALE_POST_EFFECT(SpeedLines, SpeedLinesVolume,
    (noiseTex, TextureParameter()) (intensity, float()) (size, float()) (falloff, float()));

// Nothing stops progress at 1: steps of 0.3 from 0 reach 1.2 on the fourth, unless the caller
// limits them.
ORVALE_POST_EFFECT(Transition, TransitionVolume,
    (gradientTex, TextureParameter()) (progress, float()) (invert, bool()) (color, Color()));

ORVALE_POST_EFFECT(TubeDistortion, TubeDistortionVolume,
    (mode, TubeShape()) (amount, float()));

// A set that changes only the mode leaves the sensitivities, the threshold and the edge settings
// as they were.
ORVALE_POST_EFFECT(EdgeDetection, EdgeDetectionVolume,
    (debug, bool()) (mode, EdgeSource()) (invertFadeDistance, bool()) (distanceFade, bool())
    (startFadeDistance, float()) (endFadeDistance, float()) (sensitivityDepth, float()) (sensitivityNormals, float())
    (lumThreshold, float()) (edgeColor, Color()) (edgeExp, float()) (edgeSize, int()) (edgeOpacity, float())
    (sobelThin, bool()));

ORVALE_POST_EFFECT(Kuwahara, KuwaharaVolume,
    (mode, DepthUse()) (radius, int()) (startFadeDistance, float()) (endFadeDistance, float()));

ORVALE_POST_EFFECT(Mosaic, MosaicVolume,
    (mode, TileShape()) (size, float()));

// A Vector2 is copied whole, so a set cannot change one component of brightness and leave the
// other.
ORVALE_POST_EFFECT(Sketch, SketchVolume,
    (strokeTex, TextureParameter()) (projectionMode, StrokeSpace()) (blendMode, BlendMode()) (intensity, float())
    (brightness, Vector2()) (tiling, float()));
// clang-format on

}  // namespace orvale
