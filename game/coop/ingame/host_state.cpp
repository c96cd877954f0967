/*
 * Copies what the host's packets say into the anomaly registry, and builds result records from the
 * final packet. The id list sets the length of each loop and the lists beside it are read at the
 * same index through At, so one index stands for one anomaly. RestoreReported files each id it is
 * given, while RestoreMissedPartnerReports first compares the snapshot with what the registry
 * still has active.
 */
#include "game/coop/ingame/host_state.h"

#include "game/anomaly/controllers/anomaly_controller_manager.h"
#include "game/anomaly/tables/in_game_master_manager.h"
#include "game/common/game_log.h"
#include "game/coop/sync/cooperative_report_settings.h"

namespace orvale::HostState {
namespace {

constexpr GameLog Logger{"MultiInGameSceneEntry"};

// With three ids and two times, the third time reads as 0. A missing reporter flag reads as 0 too,
// so that report does not count as the guest's.
template <class T>
T At(const std::vector<T>& values, size_t index) {
    return index < values.size() ? values[index] : T{};
}

// Without a controller manager, or a controller for the id, the report counts as not joint, and
// MarkReporter then files it as the partner's.
bool IsJoint(int reportAnomalyId) {
    const auto controllers = AnomalyControllerManager::Instance();
    const auto controller = controllers ? controllers->GetControllerByReportAnomalyId(reportAnomalyId) : nullptr;
    return controller && controller->GetMultiAdditionalSettings<CooperativeReportSettings>();
}

/// A joint report belongs to both players, so it is not the partner's alone.
void MarkReporter(AnomalyManager& registry, int reportAnomalyId, uint8_t reporterFlag) {
    // The flag is tested before the joint check: a joint report with flag 1 is still marked as the
    // guest's own, and one with flag 0 gets no mark here.
    if (reporterFlag != 0) return registry.MarkMyReportedAnomaly(reportAnomalyId);
    if (!IsJoint(reportAnomalyId)) registry.MarkForeignReportedAnomaly(reportAnomalyId);
}

bool IsActive(const AnomalyManager& registry, int reportAnomalyId) {
    return std::ranges::any_of(registry.AnomalyDataList(),
                               [&](const AnomalyData& record) { return record.reportAnomalyId == reportAnomalyId; });
}

}  // namespace

void RestoreReported(AnomalyManager& registry, const std::vector<int32_t>& ids,
                     const std::vector<int32_t>& occurrenceMs, const std::vector<int32_t>& reportingMs,
                     const std::vector<uint8_t>& reporterFlags) {
    for (size_t i = 0; i < ids.size(); ++i) {
        registry.RestoreReportedAnomaly(ids[i], At(occurrenceMs, i), At(reportingMs, i));
        MarkReporter(registry, ids[i], At(reporterFlags, i));
    }
}

void RestoreMissedPartnerReports(AnomalyManager& registry, const MultiHostSnapshotPacket& snapshot) {
    const auto& ids = snapshot.ReportedAnomalyIds;
    for (size_t i = 0; i < ids.size(); ++i) {
        // Passes over the guest's own reports and any id that the registry does not list as
        // active.
        if (At(snapshot.ReportedAnomalyReporterFlags, i) != 0 || !IsActive(registry, ids[i])) continue;
        registry.RestoreReportedAnomaly(ids[i], At(snapshot.ReportedAnomalyOccurrenceMs, i),
                                        At(snapshot.ReportedAnomalyReportingMs, i));
        MarkReporter(registry, ids[i], 0);
        Logger.Info("スナップショットreconcile: 取りこぼした相手報告をゲストに反映 reportAnomalyId={}", ids[i]);
    }
}

void RestoreFromGameEnd(AnomalyManager& registry, const MultiGameEndPacket& packet) {
    RestoreReported(registry, packet.ReportedAnomalyIds, packet.ReportedAnomalyOccurrenceMs,
                    packet.ReportedAnomalyReportingMs, packet.ReportedAnomalyReporterFlags);
    for (const int32_t id : packet.UnreportedAnomalyIds) registry.RestoreActiveAnomaly(id);
}

std::vector<UnresolvedAnomaly> BuildUnresolvedAnomalys(const MultiGameEndPacket& packet, int maxCount) {
    const size_t total = packet.UnreportedAnomalyIds.size();
    // Without the first test a limit of 0 would give none. Of five anomalies, a limit of 3 takes
    // three, while 0 and 9 both take five.
    const size_t count = maxCount <= 0 ? total : std::min(total, static_cast<size_t>(maxCount));
    const InGameMasterManager& tables = InGameMasterManager::Instance();
    std::vector<UnresolvedAnomaly> list;
    for (size_t i = 0; i < count; ++i) {
        // A text id of 12 becomes "<12>"; the text itself is not looked up here.
        list.push_back({fmt::format("<{}>", At(packet.UnreportedDescriptionRawTextIds, i)),
                        tables.GetLocationName(At(packet.UnreportedLocationIndices, i), true)});
    }
    return list;
}

std::vector<AnomalyData> BuildReportedAnomalys(const MultiGameEndPacket& packet, std::vector<AnomalyData>& mine) {
    const InGameMasterManager& tables = InGameMasterManager::Instance();
    std::vector<AnomalyData> all;
    for (size_t i = 0; i < packet.ReportedAnomalyIds.size(); ++i) {
        const int location = At(packet.ReportedLocationIndices, i);
        AnomalyData record;
        record.reportAnomalyId = packet.ReportedAnomalyIds[i];
        record.locationData = {tables.GetLocationName(location, true), location};
        record.descriptionRawTextId = At(packet.ReportedDescriptionRawTextIds, i);
        record.salaryBonusId = At(packet.ReportedSalaryBonusIds, i);
        record.occurrenceMillisecond = At(packet.ReportedAnomalyOccurrenceMs, i);
        record.reportingMillisecond = At(packet.ReportedAnomalyReportingMs, i);
        // The copy has to come before the move below, which may empty the record. `mine` is added
        // to and not cleared, so what the caller had in it stays.
        if (At(packet.ReportedAnomalyReporterFlags, i) != 0) mine.push_back(record);
        all.push_back(std::move(record));
    }
    return all;
}

}  // namespace orvale::HostState
