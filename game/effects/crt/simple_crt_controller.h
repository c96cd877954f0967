#pragma once

#include <cstdint>

#include "game/effects/shading/shader_effect.h"

namespace orvale {

/// Shows the `Image` on its object as on an old security monitor. A changed field shows in the next frame.
class SimpleCRTController final : public ShaderEffect {
public:
    enum class DisplayMode : int32_t { Normal, NightVision, Thermo };
    BOOST_DESCRIBE_NESTED_ENUM(DisplayMode, Normal, NightVision, Thermo)

    /// Shows in this very frame.
    void SetDisplayMode(DisplayMode mode);

    /// The picture bulges and dies, and is back half a second later.
    void PowerOffEffect() { StartRoutine(PowerOffAnimation()); }

    DisplayMode displayMode = DisplayMode::Normal;
    float distortionAmount = 0.02f;
    float chromaticAberration = 0.003f;
    float brightness = 1;
    float contrast = 1;

    float nightContrast = 0.982f;
    float nightSaturation = 0.13f;
    float nightLift = 0;
    float nightGain = 0.817f;
    float nightGamma = 0.577f;

    float thermoIntensity = 0.8f;
    float thermoContrastBoost = 1;
    float thermoPixelDensity = 500;
    float thermoEdgeStrength = 0.2f;
    float thermoEdgeSize = 1.5f;
    float thermoEdgeThreshold = 0.05f;
    float thermoHeatCeiling = 1;

private:
    void OnCreate() override;
    void OnUpdate() override { Push(); }

    void Push();
    Routine PowerOffAnimation();

    ORVALE_FIELDS(SimpleCRTController, ShaderEffect, displayMode, distortionAmount, chromaticAberration, brightness,
                  contrast, nightContrast, nightSaturation, nightLift, nightGain, nightGamma, thermoIntensity,
                  thermoContrastBoost, thermoPixelDensity, thermoEdgeStrength, thermoEdgeSize, thermoEdgeThreshold,
                  thermoHeatCeiling)
};

}  // namespace orvale
