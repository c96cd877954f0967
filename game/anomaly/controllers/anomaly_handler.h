#pragma once

#include "game/common/records/anomaly_data.h"

namespace orvale {

/// What one kind of anomaly does at each moment of its life; by default, nothing. `isVisible` says whether the
/// present display mode and the player's role let it be seen, whichever camera is on screen.
class IAnomalyHandler {
public:
    virtual ~IAnomalyHandler() = default;

    virtual orvale::AnomalyType AnomalyType() const { return AnomalyType::Other; }

    /// Every frame before the occurrence, and again after the report.
    virtual void UpdateBeforeAnomaly(bool /*isVisible*/) {}

    /// First thing at the occurrence.
    virtual void PreparationAnomaly(bool /*isVisible*/) {}

    /// May change the occurrence's record before it is filed.
    virtual void SetAnomalyData(AnomalyData& /*anomalyData*/) {}

    /// The change is to be put into the scene, or taken out of it.
    virtual void ValidAnomaly(bool /*isVisible*/) {}
    virtual void InvalidAnomaly(bool /*isVisible*/) {}

    /// Shows the change at someone else's request; the anomaly's own life never calls it.
    virtual void ApplyAnomaly(bool /*isVisible*/) {}

    /// The player sees it for the first time.
    virtual void ViewStartAnomaly(bool /*isVisible*/) {}

    /// Every frame between the occurrence and the report.
    virtual void UpdateAnomaly(bool /*isVisible*/) {}

    /// The camera has come to its room.
    virtual void PassedThroughAnomaly(bool /*isVisible*/) {}

    /// It has been reported, or a follow-up has taken its place.
    virtual void RevertAnomaly(bool /*isVisible*/) {}

    /// The shift is over. May be called twice.
    virtual void Cleanup() {}
};

}  // namespace orvale
