#pragma once

#include <string_view>

#include "engine/maths/vector.h"
#include "engine/scene/world.h"

namespace orvale {

/// The co-op shift's HUD, as the sync objects and the anomalies' add-ons see it. One component of that scene implements
/// it.
class ICoopScreen {
public:
    virtual ~ICoopScreen() = default;

    /// False outside a co-op shift.
    static Ref<ICoopScreen> Find() { return FindComponent<ICoopScreen>(); }

    virtual int PowerUsed() const = 0;

    /// Restores power for a correct report, and spends a unit for a false one.
    virtual void ApplyReportPower(bool isSuccess) = 0;

    /// The notice of the partner's report, and for a correct one the mask over that camera.
    virtual void ShowPeerReport(bool isSuccess, int locationIndex) = 0;

    virtual void SetMultiCameraLocked(std::string_view tag, bool isLocked) = 0;
    virtual void SetLockOverlayShown(bool isShown) = 0;

    /// The ordinary hold gauge, which gives way to the joint one.
    virtual void SetClickEffectGaugeEnabled(bool isEnabled) = 0;
    virtual void SetJointGaugeEnabled(bool isEnabled) = 0;

    /// `anchor` is in fractions of the screen.
    virtual void ShowJointGauge(Vector2 anchor, int locationIndex) = 0;
    virtual void UpdateJointGauge(float hostGauge, float guestGauge, float maxPerPlayer) = 0;
    virtual void ResetJointGauge() = 0;
};

}  // namespace orvale
