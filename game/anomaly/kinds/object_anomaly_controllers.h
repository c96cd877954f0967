#pragma once

#include "game/anomaly/controllers/base_anomaly_controller.h"

namespace orvale {

/// An anomaly that only shows its object. What the player sees is the scene's doing: a thing that has disappeared is
/// a patch of bare room laid over it. The kinds below differ in nothing but their type.
class ObjectAnomalyController : public BaseAnomalyController {
public:
    Task<> InitializeAsync(float deltaTime) override;
    orvale::AnomalyType AnomalyType() const override { return _type; }

    void ValidAnomaly(bool isVisible) override;
    void InvalidAnomaly(bool isVisible) override;
    void ApplyAnomaly(bool isVisible) override { ValidAnomaly(isVisible); }
    void RevertAnomaly(bool isVisible) override { InvalidAnomaly(isVisible); }

protected:
    explicit ObjectAnomalyController(orvale::AnomalyType type) : _type(type) {}

private:
    orvale::AnomalyType _type;

    ORVALE_FIELDS(ObjectAnomalyController, BaseAnomalyController)
};

#define ORVALE_OBJECT_ANOMALY(Class, Type)                      \
    class Class final : public ObjectAnomalyController {        \
    public:                                                     \
        Class() : ObjectAnomalyController(AnomalyType::Type) {} \
        ORVALE_FIELDS(Class, ObjectAnomalyController)           \
    }

ORVALE_OBJECT_ANOMALY(AnomalyDisappearanceController, Disappearance);
ORVALE_OBJECT_ANOMALY(AnomalyMovementController, Movement);
ORVALE_OBJECT_ANOMALY(AnomalyGrowthShrinkController, GrowthShrink);
ORVALE_OBJECT_ANOMALY(AnomalyExtraController, Extra);
ORVALE_OBJECT_ANOMALY(AnomalyOpenCloseController, OpenClose);
ORVALE_OBJECT_ANOMALY(AnomalyIntruderController, Intruder);

#undef ORVALE_OBJECT_ANOMALY

}  // namespace orvale
