/*
 * Keeps a set of shader values for the current mode and copies them to the sprite renderer
 * whenever they change. Choosing a preset resets the timers, scale and alpha and fills in the
 * values; after that the update moves only those that its mode animates. Two modes also need a
 * trigger or a timer to show anything happening: a breath comes in puffs, and residual heat cools
 * only once triggered.
 */
#include "game/effects/thermography/thermo_overlay_controller.h"

#include <tuple>

#include "engine/maths/random.h"
#include "engine/maths/scalar.h"
#include "engine/time/time.h"

namespace orvale {

using enum ThermoOverlayMode;

void ThermoOverlayController::OnCreate() {
    _spriteRenderer = GetComponent<SpriteRenderer>();
    // Kept once, because the modes that change the size multiply this and not the current scale,
    // which would otherwise drift from frame to frame.
    _baseScale = Owner()->transform.scale;
}

void ThermoOverlayController::OnEnable() {
    ClearTimers();
    // A breath stays hidden until its next puff.
    if (_spriteRenderer && _mode == Breath) _spriteRenderer->color.a = 0;
    Push();
}

void ThermoOverlayController::OnUpdate() {
    if (!_spriteRenderer) return;
    switch (_mode) {
        case Human: return;
        // Returns without a push, as a puff changes only the scale and the sprite's alpha.
        case Breath: return Breathe();
        case ResidualHeat: CoolDown(); break;
        case ThroughWall:
            // Swings between 0.55 and 0.85 with the default range of 0.15.
            _intensity = 0.7f + _throughWallPulseRange * std::sin(Time::Now() * _throughWallPulseSpeed);
            break;
        case ColdSpot: PulseCold(); break;
        case AnomalousEntity: Flicker(); break;
    }
    Push();
}

void ThermoOverlayController::ApplyPreset(ThermoOverlayMode mode) {
    _mode = mode;
    ClearTimers();
    // Undoes what the previous mode may have left: a half-grown puff, a pulsing size or a faded
    // sprite.
    Owner()->transform.scale = _baseScale;
    if (_spriteRenderer) _spriteRenderer->color.a = mode == Breath ? 0 : 1;

    // The tuples below are assigned by position, so their order must match this one.
    auto look =
        std::tie(_heatBase, _heatVariation, _animSpeed, _noiseScale, _shimmerStrength, _edgeGlow, _intensity, _chaos);
    switch (mode) {
        case Human: look = std::tuple(0.65f, 0.25f, 1.f, 6.f, 0.01f, 0.1f, 1.f, 0.f); break;
        case Breath: look = std::tuple(0.75f, 0.15f, 0.8f, 8.f, 0.015f, 0.05f, 1.f, 0.f); break;
        case ResidualHeat: look = std::tuple(_residualStartHeat, 0.05f, 0.3f, 4.f, 0.003f, 0.15f, 1.f, 0.f); break;
        case ThroughWall: look = std::tuple(0.55f, 0.1f, 0.4f, 3.f, 0.02f, 0.f, 0.7f, 0.f); break;
        case ColdSpot: look = std::tuple(0.08f, 0.05f, 0.6f, 5.f, 0.008f, 0.2f, 0.8f, 0.f); break;
        case AnomalousEntity: look = std::tuple(0.5f, 0.45f, 3.f, 10.f, 0.04f, 0.15f, 1.f, _anomalousChaos); break;
    }
    Push();
}

void ThermoOverlayController::TriggerResidualHeat() {
    if (_mode != ResidualHeat) return;
    _residualTimer = 0;
    _heatBase = _residualStartHeat;
    // Comes last because it also pushes, and so carries the new heat to the renderer.
    SetIntensity(1);
}

void ThermoOverlayController::TriggerBreath() {
    // The same timer measures the pause and the puff, so it has to restart when one turns into the
    // other.
    _breathTimer = 0;
    _isBreathing = true;
}

void ThermoOverlayController::Set(float& field, float value, float most) {
    field = Clamp(value, 0.f, most);
    Push();
}

void ThermoOverlayController::ClearTimers() {
    _breathTimer = 0;
    _isBreathing = false;
    _residualTimer.reset();
    _anomalousDropTimer.reset();
}

void ThermoOverlayController::Push() {
    if (!_spriteRenderer) return;
    PropertyBlock& block = _spriteRenderer->properties;
    block.SetFloat("_HeatBase", _heatBase);
    block.SetFloat("_HeatVariation", _heatVariation);
    block.SetFloat("_AnimSpeed", _animSpeed);
    block.SetFloat("_NoiseScale", _noiseScale);
    block.SetFloat("_ShimmerStrength", _shimmerStrength);
    block.SetFloat("_EdgeGlow", _edgeGlow);
    block.SetFloat("_Intensity", _intensity);
    block.SetFloat("_Chaos", _chaos);
}

void ThermoOverlayController::Breathe() {
    _breathTimer += Time::DeltaTime();
    if (!_isBreathing) {
        if (_breathTimer >= _breathInterval) TriggerBreath();
        return;
    }
    // Tested before the division below, so a duration of 0 ends the puff at once. Clearing the
    // timers starts the next pause.
    if (_breathTimer >= _breathDuration) {
        ClearTimers();
        _spriteRenderer->color.a = 0;
        return;
    }
    const float progress = _breathTimer / _breathDuration;
    // Grows fast and then slows. Halfway, 0.5 * 1.5 = 0.75 gives a scale of 0.2 + 0.8 * 0.75 =
    // 0.8, while the alpha is down to about 0.65.
    Owner()->transform.scale = _baseScale * Lerp(_breathScaleMin, _breathScaleMax, progress * (2 - progress));
    _spriteRenderer->color.a = 1 - std::pow(progress, 1.5f);
}

void ThermoOverlayController::CoolDown() {
    constexpr float FadeFrom = 0.7f;

    if (!_residualTimer) return;
    *_residualTimer += Time::DeltaTime();
    const float age = *_residualTimer / _residualLifetime;
    // Heat falls over the whole lifetime, but the fading starts late: with 5 seconds it begins at
    // 3.5, and at 4.25 the intensity is 0.5.
    _intensity = 1 - InverseLerp(FadeFrom, 1, age);
    if (age >= 1) return _residualTimer.reset();
    _heatBase = Lerp(_residualStartHeat, _residualEndHeat, age);
}

void ThermoOverlayController::PulseCold() {
    const float phase = Time::Now() * _coldSpotPulseSpeed;
    _intensity = 0.8f + _coldSpotIntensityRange * std::sin(phase);
    // The other speed and the shifted phase keep size and intensity from pulsing in step.
    Owner()->transform.scale = _baseScale * (1 + _coldSpotScaleRange * std::sin(phase * 0.7f + 1.3f));
}

void ThermoOverlayController::Flicker() {
    const float phase = Time::Now() * _anomalousFlickerSpeed;
    // The waves add up to as much as 0.6 around 0.5, so the sum can leave 0..1 and needs the
    // clamp.
    _heatBase = Clamp01(0.5f + 0.3f * std::sin(phase) + 0.2f * std::sin(2.3f * phase) + 0.1f * std::sin(5.7f * phase));

    if (_anomalousDropTimer) {
        *_anomalousDropTimer += Time::DeltaTime();
        if (*_anomalousDropTimer >= _anomalousDropDuration) _anomalousDropTimer.reset();
    } else if (Random::Value() < _anomalousDropChance) {
        _anomalousDropTimer = 0;
    }
    _intensity = _anomalousDropTimer ? 0 : 1;
    _chaos = _anomalousChaos;
}

}  // namespace orvale
