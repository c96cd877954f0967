#pragma once

#include "game/anomaly/coop/multi_add_ons.h"

namespace orvale {

/// Marks a role-dependent anomaly that locks out the player who sees it, under rising static, until the partner reports
/// it.
struct MultiLockSettings final : MultiAdditionalSettingsBase {
    std::string_view SettingsName() const override { return MultiLockName; }

    bool lockCamera = true;
    bool lockDisplayMode = true;
    bool lockReport = true;

    bool enableNoiseRamp = true;
    int noiseStartDelayMs = 1;
    float noiseRampSeconds = 5;
    float noiseTargetWeight = 0.8f;
    float noiseTargetIntensity = 0.6f;
    float noiseTargetDensity = 0.6f;
    float noiseTargetTape = 0.5f;
    float noiseTargetSqueeze = 0.1f;

    ORVALE_FIELDS(MultiLockSettings, MultiAdditionalSettingsBase, lockCamera, lockDisplayMode, lockReport,
                  enableNoiseRamp, noiseStartDelayMs, noiseRampSeconds, noiseTargetWeight, noiseTargetIntensity,
                  noiseTargetDensity, noiseTargetTape, noiseTargetSqueeze)
};

}  // namespace orvale
