#pragma once

#include <string_view>

#include "engine/maths/color.h"
#include "engine/maths/vector.h"
#include "engine/tasks/task.h"
#include "game/common/records/anomaly_types.h"

namespace orvale {

/// The HUD, as anomalies, events and the failure effect see it. A control is locked while it holds any tag.
class IInGameUIHandler {
public:
    virtual ~IInGameUIHandler() = default;

    virtual bool IsDisplayMode(AnomalyDisplayType type) const = 0;
    virtual bool IsCameraInoperable() const = 0;
    virtual void SetCameraLocked(std::string_view tag, bool isLocked) = 0;
    virtual void SetDisplayModeLocked(std::string_view tag, bool isLocked) = 0;

    /// The look of the hold gauge.
    virtual void SetEnableClickEffectGlitching(bool enable) = 0;
    virtual void SetClickEffectColor(Color color) = 0;
    virtual void ResetClickEffectColor() = 0;

    virtual void SetView(bool isView) = 0;

    /// These two pass over every lock.
    virtual void SetDisplayModeForce(AnomalyDisplayType type, bool isActive) = 0;
    virtual void CameraChangeForce(int locationIndex) = 0;

    void SetInfraredLocked(std::string_view tag, bool isLocked) { SetDisplayModeLocked(tag, isLocked); }
    void SetInfraredModeForce(AnomalyDisplayType type, bool isActive) { SetDisplayModeForce(type, isActive); }
};

/// What the developers' automatic report needs of the HUD, which implements this beside `IInGameUIHandler`.
class IAutoReportPresenter {
public:
    virtual ~IAutoReportPresenter() = default;

    virtual void StartAutoReportGauge(Vector2 screenPoint, int locationIndex) = 0;

    /// Spends or restores power, as the player's own report would.
    virtual Task<> ShowAutoReportOutcome(bool isSuccess) = 0;
    virtual void EndAutoReportGauge() = 0;
};

}  // namespace orvale
