#pragma once

#include "game/anomaly/controllers/base_anomaly_controller.h"
#include "game/anomaly/events/anomaly_event_action_base.h"

namespace orvale {

/// Takes a scripted event through its phases, and notes it as watched at the end. With `isEvent` set, as it must be,
/// it waits for an operable camera and cannot be reported.
class AnomalyEventController final : public BaseAnomalyController {
public:
    Task<> InitializeAsync(float deltaTime) override;
    void UpdateAnomaly(bool isVisible) override;
    void Cleanup() override;

private:
    bool IsEventController() const override { return true; }
    bool SkipsPreparation() const;

    bool _isOneTimeEvent = false;
    Ref<AnomalyEventActionBase> _anomalyEventAction;

    ORVALE_FIELDS(AnomalyEventController, BaseAnomalyController, _isOneTimeEvent, _anomalyEventAction)
};

}  // namespace orvale
