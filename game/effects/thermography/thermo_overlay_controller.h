/*
 * Declares the component that gives a sprite one of six heat looks and animates it. A caller picks
 * a preset first and may then adjust single values or fire a trigger. The adjustments are clamped
 * and pushed at once, but a mode that animates the same value overwrites it on its next update.
 */
#pragma once

#include <cstdint>
#include <optional>

#include "engine/render/sprite_renderer.h"

namespace orvale {

enum class ThermoOverlayMode : int32_t { Human, Breath, ResidualHeat, ThroughWall, ColdSpot, AnomalousEntity };
// A mode added to the enum must be listed here too, and needs its case in both switches of the
// component.
BOOST_DESCRIBE_ENUM(ThermoOverlayMode, Human, Breath, ResidualHeat, ThroughWall, ColdSpot, AnomalousEntity)

/// Animates the sprite on its object as a heat signature. The sprite's material, one of "Sprites/ThermoOverlay", may
/// be shared: the values go to the renderer alone.
class ThermoOverlayController final : public Component {
public:
    /// Starts the mode afresh, with the look that goes with it.
    void ApplyPreset(ThermoOverlayMode mode);
    ThermoOverlayMode CurrentMode() const { return _mode; }

    /// Each shows only in its own mode.
    void TriggerResidualHeat();
    // Called during a puff, it starts that puff over.
    void TriggerBreath();
    bool IsResidualHeatActive() const { return _residualTimer.has_value(); }

    void SetHeatBase(float value) { Set(_heatBase, value, 1); }
    void SetHeatVariation(float value) { Set(_heatVariation, value, 0.5f); }
    void SetAnimSpeed(float value) { Set(_animSpeed, value, 5); }
    // Holds in the Human and Breath modes, and in ResidualHeat while nothing is cooling. The other
    // three set the intensity every frame.
    void SetIntensity(float value) { Set(_intensity, value, 1); }
    void SetShimmerStrength(float value) { Set(_shimmerStrength, value, 0.05f); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

    void Set(float& field, float value, float most);
    void ClearTimers();
    void Push();

    void Breathe();
    void CoolDown();
    void PulseCold();
    void Flicker();

    ThermoOverlayMode _mode = ThermoOverlayMode::Human;
    // These eight defaults equal the Human preset, so an object that never had a preset applied
    // looks the same as one set to Human.
    float _heatBase = 0.65f;
    float _heatVariation = 0.25f;
    float _animSpeed = 1;
    float _noiseScale = 6;
    float _shimmerStrength = 0.01f;
    float _edgeGlow = 0.1f;
    float _intensity = 1;
    float _chaos = 0;

    // Pause between puffs, without the puff itself: with the defaults a full cycle takes 3.5 + 0.8
    // = 4.3 seconds.
    float _breathInterval = 3.5f;
    float _breathDuration = 0.8f;
    float _breathScaleMin = 0.2f;
    float _breathScaleMax = 1;
    float _residualLifetime = 5;
    float _residualStartHeat = 0.9f;
    float _residualEndHeat = 0.1f;
    float _throughWallPulseSpeed = 0.8f;
    float _throughWallPulseRange = 0.15f;
    float _coldSpotPulseSpeed = 1.2f;
    float _coldSpotIntensityRange = 0.15f;
    float _coldSpotScaleRange = 0.05f;
    float _anomalousChaos = 0.6f;
    float _anomalousFlickerSpeed = 5;
    // Chance per frame, not per second.
    float _anomalousDropChance = 0.02f;
    float _anomalousDropDuration = 0.06f;

    Ref<SpriteRenderer> _spriteRenderer;
    Vector3 _baseScale{1};
    // Time since the pause or the puff began, whichever `_isBreathing` says is running.
    float _breathTimer = 0;
    bool _isBreathing = false;

    /// Each is set only while that lasts.
    std::optional<float> _residualTimer;
    // While this is set, the intensity is 0.
    std::optional<float> _anomalousDropTimer;

    ORVALE_FIELDS(ThermoOverlayController, Component, _mode, _heatBase, _heatVariation, _animSpeed, _noiseScale,
                  _shimmerStrength, _edgeGlow, _intensity, _chaos, _breathInterval, _breathDuration, _breathScaleMin,
                  _breathScaleMax, _residualLifetime, _residualStartHeat, _residualEndHeat, _throughWallPulseSpeed,
                  _throughWallPulseRange, _coldSpotPulseSpeed, _coldSpotIntensityRange, _coldSpotScaleRange,
                  _anomalousChaos, _anomalousFlickerSpeed, _anomalousDropChance, _anomalousDropDuration)
};

}  // namespace orvale
