/*
 * Holds the look of a mosaic as public fields, with operations that change them in groups.
 * `ApplyProperties` carries the fields to the renderer when the component is enabled, when its
 * fields change or when an operation calls it. Jitter, pulsing and flicker each have a switch, an
 * intensity and a speed, and tuples of references let the code write or save these together.
 * Limits are kept by the setters alone; a field written directly is pushed as it stands.
 */
#pragma once

#include <tuple>

#include "engine/render/sprite_renderer.h"
#include "game/effects/shading/shader_effect.h"

namespace orvale {

/// Hides the sprite on its object behind a censor's mosaic. The operations show at once; a field that is written
/// directly, at the next `ApplyProperties`.
class MosaicController final : public ShaderEffect {
public:
    enum class PresetType { Custom, LightCensor, HeavyCensor, RetroTV, SecurityCamera, Artistic };
    BOOST_DESCRIBE_NESTED_ENUM(PresetType, Custom, LightCensor, HeavyCensor, RetroTV, SecurityCamera, Artistic)

    enum class AnimationPreset { Custom, Off, Subtle, Video, Glitch };
    BOOST_DESCRIBE_NESTED_ENUM(AnimationPreset, Custom, Off, Subtle, Video, Glitch)

    void ApplyProperties();
    // Custom changes no field and only applies the present ones. The others overwrite just the
    // fields they name, so the rest carries over from before.
    void ApplyPreset(PresetType type);

    /// Only sets the fields.
    void ApplyAnimationPreset(AnimationPreset type);

    /// A negative intensity or speed stays as it is.
    void SetPositionJitter(bool isEnabled, float intensity = -1, float speed = -1);
    void SetSizeAnimation(bool isEnabled, float intensity = -1, float speed = -1);
    void SetColorFlicker(bool isEnabled, float intensity = -1, float speed = -1);
    void SetAnimationStates(bool positionJitter, bool sizeAnim, bool colorFlicker);
    void DisableAllAnimations();
    // There is one slot: a second save replaces the first. The preset is not part of it.
    void SaveAnimationSettings() { _savedSettings = AnimationFields(); }
    void RestoreAnimationSettings();

    /// A change of strength over time replaces the last one; changes of size run side by side.
    void SetMosaicStrength(float value, float duration = 0);
    void SetBlockSize(float size, float duration = 0);
    void Enable() { SetMosaicStrength(1); }
    void Disable() { SetMosaicStrength(0); }
    // Counts anything up to 0.5 as off: at 0.5 the strength goes to 1, at 0.6 to 0.
    void Toggle() { SetMosaicStrength(strength > 0.5f ? 0 : 1); }

    void SetMaskTexture(Asset<Texture> texture);
    void SetMaskFromSprite(const Asset<Sprite>& sprite);
    void SetColorGrading(float newBrightness, float newContrast, float newSaturation);

    /// These go on for as long as the object is active.
    void PulseEffect(float frequency, float amplitude) { StartRoutine(Pulse(frequency, amplitude)); }
    void RandomGlitch(float interval, float intensity) { StartRoutine(GlitchForever(interval, intensity)); }

    void PrintDebugInfo() const;

    float blockSize = 24;
    float strength = 1;
    // Under Custom the three switches below decide what moves; the setters of single animations
    // select it.
    AnimationPreset animationPreset = AnimationPreset::Custom;
    bool usePositionJitter = true;
    float jitterIntensity = 0.002f;
    float jitterSpeed = 3;
    bool useSizeAnimation = false;
    float sizeAnimIntensity = 0.1f;
    float sizeAnimSpeed = 2;
    bool useColorFlicker = true;
    float flickerIntensity = 0.05f;
    float flickerSpeed = 15;
    bool enableColorGrading = false;
    float brightness = 0;
    float contrast = 0;
    float saturation = 0;
    float colorReduction = 256;
    float edgeDarkness = 0.08f;
    float noiseAmount = 0.05f;
    float scanlineIntensity = 0.03f;
    bool useMask = false;
    Asset<Texture> maskTexture;
    float maskFeather = 0.05f;

private:
    /// The switch, intensity and speed of the jitter, the pulsing and the flicker.
    using AnimationSettings = std::tuple<bool, float, float, bool, float, float, bool, float, float>;

    auto Jitter() { return std::tie(usePositionJitter, jitterIntensity, jitterSpeed); }
    auto Pulsing() { return std::tie(useSizeAnimation, sizeAnimIntensity, sizeAnimSpeed); }
    auto Flicker() { return std::tie(useColorFlicker, flickerIntensity, flickerSpeed); }
    // Assigning to the result writes through to the nine fields. Their order must match
    // `AnimationSettings`: bool and float convert into each other, so a mix-up there would still
    // compile.
    std::tuple<bool&, float&, float&, bool&, float&, float&, bool&, float&, float&> AnimationFields() {
        return std::tuple_cat(Jitter(), Pulsing(), Flicker());
    }

    void OnCreate() override;
    void OnEnable() override { ApplyProperties(); }
    void OnFieldsChanged() override { ApplyProperties(); }

    void ApplyCustomAnimation();
    void UpdateKeywords();
    Routine Glide(float MosaicController::* field, float target, float duration);
    Routine Pulse(float frequency, float amplitude);
    Routine GlitchForever(float interval, float intensity);

    Ref<SpriteRenderer> _spriteRenderer;
    // Belongs to the glide of the strength alone; glides of the size, pulses and random glitches
    // are not held here.
    CancellationSource _strengthAnimation;
    // All off and zero until the first save.
    AnimationSettings _savedSettings;

    ORVALE_FIELDS(MosaicController, ShaderEffect, blockSize, strength, animationPreset, usePositionJitter,
                  jitterIntensity, jitterSpeed, useSizeAnimation, sizeAnimIntensity, sizeAnimSpeed, useColorFlicker,
                  flickerIntensity, flickerSpeed, enableColorGrading, brightness, contrast, saturation, colorReduction,
                  edgeDarkness, noiseAmount, scanlineIntensity, useMask, maskTexture, maskFeather)
};

}  // namespace orvale
