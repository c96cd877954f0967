#pragma once

#include "game/anomaly/events/anomaly_event_action_base.h"

namespace orvale {

/// A scream; static swallows the picture; and the monitor switches itself to a camera that was dead until now.
/// The player can do nothing until it is over.
class Anomaly410001EventAction final : public AnomalyEventActionBase {
public:
    /// The tape noise before and after.
    static constexpr float DefaultWeight = 0.05f;
    static constexpr float DefaultSqueeze = 0;
    static constexpr float DefaultDensity = 0.2f;

    Task<> OnPreparationAction(bool isVisible) override;
    Task<> OnViewStartAction(bool isVisible) override;
    Task<> OnUpdateAction(bool /*isVisible*/) override { return WaitMilliseconds(_afterUpdateDelayMillisecond); }
    Task<> OnRevertAction(bool isVisible) override;

private:
    Task<> BuildUpStatic(int locationIndex);

    /// From none at 0 to the targets at 1.
    void SetStatic(int locationIndex, float amount) const;

    int _beforeScreamDelayMillisecond = 0;
    int _afterScreamDelayMillisecond = 0;
    int _afterNoiseDelayMillisecond = 0;
    int _afterCameraChangeDelayMillisecond = 0;
    int _afterViewStartDelayMillisecond = 0;
    int _afterUpdateDelayMillisecond = 0;
    int _beforeRevertDelayMillisecond = 0;

    /// In seconds.
    float _noiseAnimationTime = 0;
    float _targetWeight = 0;
    float _targetSqueeze = 0;
    float _targetDensity = 0;

    ORVALE_FIELDS(Anomaly410001EventAction, AnomalyEventActionBase, _beforeScreamDelayMillisecond,
                  _afterScreamDelayMillisecond, _afterNoiseDelayMillisecond, _afterCameraChangeDelayMillisecond,
                  _afterViewStartDelayMillisecond, _afterUpdateDelayMillisecond, _beforeRevertDelayMillisecond,
                  _noiseAnimationTime, _targetWeight, _targetSqueeze, _targetDensity)
};

}  // namespace orvale
