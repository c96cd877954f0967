#pragma once

#include "game/anomaly/controllers/base_anomaly_controller.h"

namespace orvale {

/// Swaps its object, which is a normal part of the room, for another. In a view that does not show the anomaly,
/// neither is seen.
class AnomalyReplacementController final : public BaseAnomalyController {
public:
    Task<> InitializeAsync(float deltaTime) override;
    orvale::AnomalyType AnomalyType() const override { return AnomalyType::Replacement; }

    void SetAnomalyData(AnomalyData& anomalyData) override;
    void UpdateBeforeAnomaly(bool isVisible) override { Show(isVisible, false); }
    void ValidAnomaly(bool isVisible) override { Show(false, isVisible); }
    void InvalidAnomaly(bool isVisible) override { Show(isVisible, false); }
    void ApplyAnomaly(bool isVisible) override { ValidAnomaly(isVisible); }
    void RevertAnomaly(bool isVisible) override { InvalidAnomaly(isVisible); }

private:
    std::vector<Ref<AnomalyObject>> CollectAnomalyObjects() const override;
    void Show(bool showsOriginal, bool showsTarget) const;

    Ref<AnomalyObject> _targetAnomalyObject;

    ORVALE_FIELDS(AnomalyReplacementController, BaseAnomalyController, _targetAnomalyObject)
};

}  // namespace orvale
