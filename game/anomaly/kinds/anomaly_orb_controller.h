#pragma once

#include "game/anomaly/controllers/base_anomaly_controller.h"
#include "game/anomaly/kinds/orb_instance.h"

namespace orvale {

/// Lights that drift in from the edges of the picture. Its object is only their template; a touch on any of them
/// reports it. They stand still, hidden, whenever the player cannot see them.
class AnomalyOrbController final : public BaseAnomalyController {
public:
    Task<> InitializeAsync(float deltaTime) override;
    orvale::AnomalyType AnomalyType() const override { return AnomalyType::Orb; }

    void PreparationAnomaly(bool isVisible) override;
    void ViewStartAnomaly(bool /*isVisible*/) override { FlyOrbs(_cts.Token()).Forget(); }
    void UpdateAnomaly(bool isVisible) override;
    void ValidAnomaly(bool isVisible) override;
    void InvalidAnomaly(bool isVisible) override;
    void RevertAnomaly(bool isVisible) override;
    void Cleanup() override { _cts.Dispose(); }

private:
    Task<> FlyOrbs(CancellationToken token);
    void MoveOrbs(const Camera& camera);
    void SpawnOrb(const Camera& camera);
    void ShowOrbs(bool isShown) const;

    int _maxCount = 0;
    std::vector<OrbBehaviorParameter> _behaviorParameters;

    std::vector<OrbInstance> _orbs;

    /// While the orbs show, one that is hidden is free.
    std::vector<Ref<SceneObject>> _pool;
    bool _isInvalid = false;
    CtsHelper _cts;

    ORVALE_FIELDS(AnomalyOrbController, BaseAnomalyController, _maxCount, _behaviorParameters)
};

}  // namespace orvale
