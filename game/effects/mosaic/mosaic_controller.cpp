/*
 * Turns the fields of a mosaic into values in the sprite renderer's property block and keywords on
 * the material. Setters write the fields first and then call `ApplyProperties`, which pushes them
 * together. `animationPreset` decides how the sprite moves: the setters for single animations
 * switch it to Custom, while a preset fills in switches and numbers itself. Changes over time are
 * routines that write one field and apply it frame by frame, so two of them on the same field
 * overwrite each other.
 */
#include "game/effects/mosaic/mosaic_controller.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/maths/random.h"
#include "engine/maths/scalar.h"
#include "engine/time/time.h"
#include "framework/core/text/value_text.h"

namespace orvale {
namespace {

// Negative means "keep": the default argument of -1 leaves the field alone, while 0 is a real
// value and is raised to the least, so a jitter speed of 0 becomes 0.5.
void SetUnlessNegative(float& field, float value, float least, float most) {
    if (value >= 0) field = Clamp(value, least, most);
}

}  // namespace

void MosaicController::OnCreate() {
    _spriteRenderer = GetComponent<SpriteRenderer>();
    if (!Bind(_spriteRenderer)) return;
    if (CopyOrCreateMaterial("Custom/Mosaic",
                             "Custom/Mosaic shader not found! Please add it to Always Included Shaders.")) {
        EffectMaterial()->name = "Mosaic Material (Instance)";
    }
}

void MosaicController::ApplyProperties() {
    if (!_spriteRenderer) return;
    PropertyBlock& block = _spriteRenderer->properties;
    block.SetFloat("_BlockSize", blockSize);
    block.SetFloat("_Strength", strength);
    block.SetFloat("_JitterIntensity", jitterIntensity);
    block.SetFloat("_JitterSpeed", jitterSpeed);
    block.SetFloat("_SizeAnimIntensity", sizeAnimIntensity);
    block.SetFloat("_SizeAnimSpeed", sizeAnimSpeed);
    block.SetFloat("_FlickerIntensity", flickerIntensity);
    block.SetFloat("_FlickerSpeed", flickerSpeed);
    block.SetFloat("_Brightness", brightness);
    block.SetFloat("_Contrast", contrast);
    block.SetFloat("_Saturation", saturation);
    block.SetFloat("_ColorReduction", colorReduction);
    block.SetFloat("_EdgeDarkness", edgeDarkness);
    block.SetFloat("_NoiseAmount", noiseAmount);
    block.SetFloat("_ScanlineIntensity", scanlineIntensity);
    // Without a mask the block keeps the texture of an earlier one; it is the `_USE_MASK` keyword
    // that goes off, in `UpdateKeywords`.
    if (useMask && maskTexture) {
        block.SetTexture("_MaskTex", maskTexture);
        block.SetFloat("_MaskFeather", maskFeather);
    }
    // The material may be missing when its shader was not found; the property block has been
    // written all the same.
    if (EffectMaterial()) UpdateKeywords();
}

void MosaicController::UpdateKeywords() {
    using enum AnimationPreset;
    Material& material = *EffectMaterial();
    material.SetKeyword("_ANIMMODE_SUBTLE", animationPreset == Subtle);
    material.SetKeyword("_ANIMMODE_VIDEO", animationPreset == Video);
    material.SetKeyword("_ANIMMODE_GLITCH", animationPreset == Glitch);
    // Custom follows the three switches; Off clears the three keywords whatever the switches hold.
    if (const bool isCustom = animationPreset == Custom; isCustom || animationPreset == Off) {
        material.SetKeyword("_USE_POSITION_JITTER", isCustom && usePositionJitter);
        material.SetKeyword("_USE_SIZE_ANIMATION", isCustom && useSizeAnimation);
        material.SetKeyword("_USE_COLOR_FLICKER", isCustom && useColorFlicker);
    }
    material.SetKeyword("_COLOR_GRADING", enableColorGrading);
    material.SetKeyword("_USE_MASK", useMask && maskTexture);
}

void MosaicController::ApplyPreset(PresetType type) {
    // Sets what the presets have in common without applying it. The cases add their own values
    // first, so that one push shows the finished look.
    const auto start = [this](float size, float amount, float levels, AnimationPreset animation) {
        blockSize = size;
        strength = amount;
        colorReduction = levels;
        ApplyAnimationPreset(animation);
    };
    switch (type) {
        case PresetType::Custom: break;
        case PresetType::LightCensor:
            start(32, 0.9f, 64, AnimationPreset::Subtle);
            noiseAmount = 0.02f;
            edgeDarkness = 0.1f;
            break;
        case PresetType::HeavyCensor:
            start(16, 1, 32, AnimationPreset::Video);
            noiseAmount = 0.05f;
            edgeDarkness = 0.2f;
            break;
        case PresetType::RetroTV:
            start(24, 0.8f, 16, AnimationPreset::Video);
            noiseAmount = 0.1f;
            scanlineIntensity = 0.1f;
            edgeDarkness = 0.15f;
            // `SetColorGrading` ends in `ApplyProperties`, hence the return. Passing the present
            // `brightness` keeps it while contrast and saturation change.
            return SetColorGrading(brightness, 0.1f, -0.2f);
        case PresetType::SecurityCamera:
            start(20, 0.85f, 64, AnimationPreset::Subtle);
            noiseAmount = 0.08f;
            return SetColorGrading(-0.1f, contrast, -0.5f);
        case PresetType::Artistic:
            start(48, 0.7f, 8, AnimationPreset::Off);
            edgeDarkness = 0.3f;
            return SetColorGrading(brightness, 0.2f, 0.3f);
    }
    ApplyProperties();
}

void MosaicController::ApplyAnimationPreset(AnimationPreset type) {
    animationPreset = type;
    switch (type) {
        case AnimationPreset::Custom: break;
        case AnimationPreset::Off: usePositionJitter = useSizeAnimation = useColorFlicker = false; break;
        case AnimationPreset::Subtle:
            // `Jitter()` returns references to its three fields, so this assignment writes switch,
            // intensity and speed in one go.
            Jitter() = std::tuple(true, 0.002f, 3.f);
            useSizeAnimation = false;
            Flicker() = std::tuple(true, 0.03f, 15.f);
            break;
        case AnimationPreset::Video:
            Jitter() = std::tuple(true, 0.003f, 5.f);
            Pulsing() = std::tuple(true, 0.1f, 5.f);
            Flicker() = std::tuple(true, 0.05f, 20.f);
            break;
        case AnimationPreset::Glitch:
            Jitter() = std::tuple(true, 0.01f, 10.f);
            Pulsing() = std::tuple(true, 0.2f, 8.f);
            useColorFlicker = false;
            break;
    }
}

void MosaicController::SetPositionJitter(bool isEnabled, float intensity, float speed) {
    usePositionJitter = isEnabled;
    // Called with (true, 0.05), this cuts the intensity to 0.01, and the speed, left at -1, keeps
    // its value.
    SetUnlessNegative(jitterIntensity, intensity, 0, 0.01f);
    SetUnlessNegative(jitterSpeed, speed, 0.5f, 10);
    ApplyCustomAnimation();
}

void MosaicController::SetSizeAnimation(bool isEnabled, float intensity, float speed) {
    useSizeAnimation = isEnabled;
    SetUnlessNegative(sizeAnimIntensity, intensity, 0, 0.3f);
    SetUnlessNegative(sizeAnimSpeed, speed, 0.5f, 10);
    ApplyCustomAnimation();
}

void MosaicController::SetColorFlicker(bool isEnabled, float intensity, float speed) {
    useColorFlicker = isEnabled;
    SetUnlessNegative(flickerIntensity, intensity, 0, 0.2f);
    SetUnlessNegative(flickerSpeed, speed, 1, 30);
    ApplyCustomAnimation();
}

void MosaicController::SetAnimationStates(bool positionJitter, bool sizeAnim, bool colorFlicker) {
    usePositionJitter = positionJitter;
    useSizeAnimation = sizeAnim;
    useColorFlicker = colorFlicker;
    ApplyCustomAnimation();
}

void MosaicController::DisableAllAnimations() {
    ApplyAnimationPreset(AnimationPreset::Off);
    ApplyProperties();
}

void MosaicController::RestoreAnimationSettings() {
    // The saved tuple holds no preset. Custom is set next because the switches reach the keywords
    // only under it.
    AnimationFields() = _savedSettings;
    ApplyCustomAnimation();
}

void MosaicController::ApplyCustomAnimation() {
    animationPreset = AnimationPreset::Custom;
    ApplyProperties();
}

void MosaicController::SetMosaicStrength(float value, float duration) {
    // Comes before both branches: a glide still running would overwrite an immediate value in a
    // later frame.
    _strengthAnimation.Cancel();
    if (duration > 0) {
        _strengthAnimation = StartRoutine(Glide(&MosaicController::strength, Clamp01(value), duration));
        return;
    }
    strength = Clamp01(value);
    ApplyProperties();
}

void MosaicController::SetBlockSize(float size, float duration) {
    const float target = Clamp(size, 4.f, 128.f);
    if (duration > 0) {
        StartRoutine(Glide(&MosaicController::blockSize, target, duration));
        return;
    }
    blockSize = target;
    ApplyProperties();
}

void MosaicController::SetMaskTexture(Asset<Texture> texture) {
    maskTexture = std::move(texture);
    // An empty texture turns the mask off, and a set one turns it on without a further call.
    useMask = static_cast<bool>(maskTexture);
    ApplyProperties();
}

void MosaicController::SetMaskFromSprite(const Asset<Sprite>& sprite) {
    // A null sprite leaves the present mask; to remove it, pass an empty texture to
    // `SetMaskTexture`.
    if (sprite) SetMaskTexture(sprite->texture);
}

void MosaicController::SetColorGrading(float newBrightness, float newContrast, float newSaturation) {
    enableColorGrading = true;
    brightness = Clamp(newBrightness, -1.f, 1.f);
    contrast = Clamp(newContrast, -1.f, 1.f);
    saturation = Clamp(newSaturation, -1.f, 1.f);
    ApplyProperties();
}

void MosaicController::PrintDebugInfo() const {
    const auto print = [](std::string_view name, bool isOn, float intensity, float speed) {
        Log::Info(fmt::format("  {}: {} (Intensity: {}, Speed: {})", name, ToText(isOn), intensity, speed));
    };
    Log::Info("[MosaicController] Preset: " + EnumName(animationPreset));
    print("Position Jitter", usePositionJitter, jitterIntensity, jitterSpeed);
    print("Size Animation", useSizeAnimation, sizeAnimIntensity, sizeAnimSpeed);
    print("Color Flicker", useColorFlicker, flickerIntensity, flickerSpeed);
    Log::Info(fmt::format("  Block Size: {}, Strength: {}", blockSize, strength));
}

// Starts from the field's present value, so a change in mid-course goes on from there without a
// jump. When the strength goes from 1 to 0 in 2 seconds, it stands at 0.75 after half a second.
Routine MosaicController::Glide(float MosaicController::* field, float target, float duration) {
    const float start = this->*field;
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::DeltaTime();
        this->*field = Lerp(start, target, elapsed / duration);
        ApplyProperties();
        co_yield Routine::NextFrame;
    }
    // Frame times seldom add up to `duration` exactly, so the target itself is written last.
    this->*field = target;
    ApplyProperties();
}

Routine MosaicController::Pulse(float frequency, float amplitude) {
    const float base = blockSize;
    while (true) {
        // Measured from the size at the start and not from that of the last frame, so the swing
        // does not drift: 24 with an amplitude of 4 moves between 20 and 28.
        blockSize = base + amplitude * std::sin(Time::Now() * frequency);
        ApplyProperties();
        co_yield Routine::NextFrame;
    }
}

Routine MosaicController::GlitchForever(float interval, float intensity) {
    // Saved once, before the first burst, so that each restore goes back to the look before the
    // effect and not to a burst. The slot is the one that callers of `SaveAnimationSettings` fill,
    // so a save in the meantime changes what the bursts return to.
    SaveAnimationSettings();
    while (true) {
        co_yield interval;
        // An intensity of 1 gives the largest jitter, 0.01. Beyond that only the pulsing grows, up
        // to its limit of 0.3 at 1.5.
        SetPositionJitter(true, intensity * 0.01f, 10);
        SetSizeAnimation(true, intensity * 0.2f, 8);
        co_yield Random::Range(0.05f, 0.2f);
        RestoreAnimationSettings();
    }
}

}  // namespace orvale
