#pragma once

#include <vector>

#include "game/anomaly/registry/anomaly_manager.h"
#include "game/coop/packets/shift_packets.h"

/// How a guest brings its registry into line with what the host has, and turns the host's final lists into a result.
/// Lists that run beside an id list may be short: what they lack counts as 0.
namespace orvale::HostState {

/// Files every reported anomaly of the host's, marking who reported it: the guest for a flag that is not 0, else the
/// host, or both for a joint report.
void RestoreReported(AnomalyManager& registry, const std::vector<int32_t>& ids,
                     const std::vector<int32_t>& occurrenceMs, const std::vector<int32_t>& reportingMs,
                     const std::vector<uint8_t>& reporterFlags);

/// What the host or a joint report filed and this side still has active: a result that never arrived.
void RestoreMissedPartnerReports(AnomalyManager& registry, const MultiHostSnapshotPacket& snapshot);

/// Every reported and unreported anomaly of the host's final lists.
void RestoreFromGameEnd(AnomalyManager& registry, const MultiGameEndPacket& packet);

/// The first `maxCount` of the unreported, all of them for 0 or less.
std::vector<UnresolvedAnomaly> BuildUnresolvedAnomalys(const MultiGameEndPacket& packet, int maxCount);

/// All the reported, and in `mine` the same records of those the guest reported.
std::vector<AnomalyData> BuildReportedAnomalys(const MultiGameEndPacket& packet, std::vector<AnomalyData>& mine);

}  // namespace orvale::HostState
