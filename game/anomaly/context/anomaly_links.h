#pragma once

#include <cstdint>
#include <optional>

#include "engine/base/event.h"
#include "game/common/records/anomaly_data.h"

namespace orvale {

/// The registry, as the placed anomalies see it.
class IAnomalyReporter {
public:
    virtual ~IAnomalyReporter() = default;

    virtual void Add(AnomalyData anomalyData) = 0;
    virtual bool IsReported(int reportAnomalyId) const = 0;
    virtual void RemoveActiveAnomaly(int reportAnomalyId) = 0;

    /// Once closed, nothing more is added or reported.
    virtual void SetReceptionClosed(bool isClosed) = 0;

    /// Whether it is under the player's finger, and whether it is the one there that would be reported.
    virtual bool IsReportingCandidate(int reportAnomalyId) const = 0;
    virtual bool IsTopReportingCandidate(int reportAnomalyId) const = 0;

    /// Files a report without a hold and without a report time.
    virtual void PseudoReport(int reportAnomalyId) = 0;

    virtual bool IsAlreadyWatchedEvent(int eventId) const = 0;
    virtual void AddAlreadyWatchedEvent(int eventId, int locationId) = 0;
};

/// The scheduler, as the placed anomalies see it.
class IAnomalySelector {
public:
    virtual ~IAnomalySelector() = default;

    /// Keeps an anomaly out of the ordinary draw.
    virtual void RegisterExclusionAnomalyIds(int anomalyId) = 0;
    virtual void RegisterPairAnomalyId(int anomalyId, int pairAnomalyId) = 0;
    virtual void RegisterMovieAnomalyId(int anomalyId) = 0;

    /// A selection is never withdrawn.
    virtual bool IsSelectedAnomaly(int64_t anomalyId) const = 0;

    /// An inserted anomaly may occur before the player's eyes.
    virtual bool IsInsertedAnomaly(int anomalyId) const = 0;

    /// Selects it at a game millisecond, or at once for 0 or less.
    virtual void InsertAnomaly(int anomalyId, int64_t scheduledGameTime, std::optional<AnomalyTargetRole> role) = 0;

    /// Each selection, with the player whom a co-op host gave it to, if anyone.
    Event<int64_t, std::optional<AnomalyTargetRole>> OnAnomalySelected;
};

/// The link to the partner, as the placed anomalies see it.
class IMultiAnomalySync {
public:
    virtual ~IMultiAnomalySync() = default;

    virtual bool IsHost() const = 0;

    /// Tells the host, who keeps the time limits, that the guest has seen the anomaly.
    virtual void NotifyAnomalyViewStart(int reportAnomalyId) = 0;
};

}  // namespace orvale
