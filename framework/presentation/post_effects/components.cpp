/*
 * Makes the volume manager known to the scene's component registry and the effects in `post` known
 * to their own registry.
 */
#include "framework/presentation/post_effects/components.h"

#include "engine/scene/component_registry.h"
#include "framework/presentation/post_effects/pe_volume_manager.h"
#include "framework/presentation/post_effects/undrawn_effects.h"

namespace orvale {

void RegisterPostEffectComponents() {
    ComponentRegistry::Add<PEVolumeManager>();

    using namespace post;
    // An effect has to stand in this list before a profile can name it; declaring it is not
    // enough. `post::Transition` is written in full because a using-directive gives the names of
    // `post` no priority over those of `orvale`.
    PostEffectRegistry::Add<
        AmbientOcclusion2D, BlackBars, Bloom, Blur, Caustics, ChannelMixer, ChromaticAberration, CloudShadows,
        ColorAdjustments, ColorCurves, ColorLookup, ColorSplit, Colorize, Danger, DepthOfField, Dithering, DoubleVision,
        EdgeDetection, FilmGrain, Fog, Gradient, HueShift3D, Kaleidoscope, Kuwahara, LUT, LensDistortion, LensFlares,
        LiftGammaGain, LightStreaks, Mosaic, MotionBlur, Overlay, PaniniProjection, Pixelize, Posterize, RadialBlur,
        Refraction, Ripples, Scanlines, ShadowsMidtonesHighlights, Sharpen, Sketch, SpeedLines, SplitToning, Sunshafts,
        TiltShift, Tonemapping, post::Transition, TubeDistortion, Vhs, Vignette, WhiteBalance>();
}

}  // namespace orvale
