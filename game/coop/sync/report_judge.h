#pragma once

#include <map>
#include <string>

#include "framework/p2p/connection/p2p_session.h"
#include "game/anomaly/registry/anomaly_manager.h"
#include "game/coop/packets/anomaly_packets.h"

namespace orvale {

/// The host's judgement of both players' reports. The first on an anomaly wins; a later one succeeds without power.
/// It knows all that the scheduler has selected, since the guest can see what has yet to occur on the host's screen.
class ReportJudge {
public:
    void RegisterHostSelectedAnomaly(int anomalyId);

    MultiReportResultPacket Judge(AnomalyManager& registry, const ProductUserId& reporter, int claimedReportAnomalyId,
                                  int locationIndex);

    /// Whether that player's was the first report of the anomaly.
    bool IsReportedBy(int reportAnomalyId, const ProductUserId& userId) const;

private:
    struct Selection {
        int locationIndex;
        int realMilliseconds;
    };

    bool IsHostSelectedReportable(const AnomalyManager& registry, int reportAnomalyId, int locationIndex) const;

    /// Files an anomaly that never occurred here, and gives the time since its selection.
    int FinalizeHostSelectedOnlyReport(AnomalyManager& registry, int reportAnomalyId) const;

    std::map<int, Selection> _selections;
    std::map<int, ProductUserId> _firstReporters;
};

}  // namespace orvale
