#pragma once

#include "engine/maths/vector.h"
#include "engine/scene/world.h"

namespace orvale {

/// What the co-op HUD shows over the shift's own, as the sync objects and the anomalies' add-ons see it. One component
/// of that scene implements it.
class ICoopScreen {
public:
    virtual ~ICoopScreen() = default;

    /// False outside a co-op shift.
    static Ref<ICoopScreen> Find() { return FindComponent<ICoopScreen>(); }

    /// The mask over a camera where the partner's report was correct.
    virtual void ActivateReportMask(int locationIndex, float duration) = 0;

    virtual void SetLockOverlayShown(bool isShown) = 0;
    virtual void SetJointGaugeEnabled(bool isEnabled) = 0;

    /// `anchor` is in fractions of the screen.
    virtual void ShowJointGauge(Vector2 anchor, int locationIndex) = 0;
    virtual void UpdateJointGauge(float hostGauge, float guestGauge, float maxPerPlayer) = 0;
    virtual void ResetJointGauge() = 0;
};

}  // namespace orvale
