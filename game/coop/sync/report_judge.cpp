/*
 * Decides whether a report holds and whether it earns power. Selections are registered beforehand;
 * Judge then accepts a report if the registry finds a matching active anomaly or, failing that, if
 * a selection matches the claimed id and camera. Both maps are keyed by the report id, not by the
 * anomaly id that registration takes, and the map of first reporters decides who gets the power.
 */
#include "game/coop/sync/report_judge.h"

#include "framework/core/text/value_text.h"
#include "game/anomaly/context/shift_time.h"
#include "game/anomaly/controllers/anomaly_controller_manager.h"
#include "game/common/game_log.h"

namespace orvale {
namespace {
constexpr GameLog Logger{"MultiAnomalySync"};
}

void ReportJudge::RegisterHostSelectedAnomaly(int anomalyId) {
    const auto controllers = AnomalyControllerManager::Instance();
    const auto controller = controllers ? controllers->GetAnomalyController(anomalyId) : nullptr;
    // Cameras count from 1: one placed at none has no camera to be reported from.
    const int locationIndex = controller ? controller->LocationData().index : 0;
    if (locationIndex <= 0 || controller->ReportAnomalyId() <= 0) return;
    // A repeated selection overwrites the camera and the time, so the elapsed time counts from the
    // latest one.
    _selections[controller->ReportAnomalyId()] = {locationIndex, ShiftTime::RealNow()};
    Logger.Info("ホスト: 権威レコード登録 reportAnomalyId={}, locIdx={}", controller->ReportAnomalyId(), locationIndex);
}

MultiReportResultPacket ReportJudge::Judge(AnomalyManager& registry, const ProductUserId& reporter,
                                           int claimedReportAnomalyId, int locationIndex) {
    MultiReportResultPacket result;
    result.LocationIndex = locationIndex;
    result.ReporterIdString = reporter.text;

    const int id = claimedReportAnomalyId;
    const bool hasOccurred = registry.FindActiveReportable(id, locationIndex) != nullptr;
    if (!hasOccurred && !IsHostSelectedReportable(registry, id, locationIndex)) {
        Logger.Info("ホスト判定: 失敗（誤報）");
        return result;
    }

    result.ReportAnomalyId = id;
    result.IsSuccess = true;
    // emplace leaves an existing entry alone and then gives false. If one player reports 7 and the
    // other follows, the first stays stored, and the second gets IsSuccess with ApplyPower false.
    result.ApplyPower = _firstReporters.emplace(id, reporter).second;
    if (result.ApplyPower) {
        Logger.Info("ホスト判定: 通常成功 reportAnomalyId={}, 未実体化={}", id, ToText(!hasOccurred));
    } else {
        Logger.Info("ホスト判定: 同時報告（2番目以降）reportAnomalyId={}", id);
    }
    result.MillisecondToReport =
        hasOccurred ? registry.GetElapsedMillisecondFromOccurrence(id) : FinalizeHostSelectedOnlyReport(registry, id);
    return result;
}

bool ReportJudge::IsReportedBy(int reportAnomalyId, const ProductUserId& userId) const {
    const auto first = _firstReporters.find(reportAnomalyId);
    return userId.IsValid() && first != _firstReporters.end() && first->second == userId;
}

bool ReportJudge::IsHostSelectedReportable(const AnomalyManager& registry, int reportAnomalyId,
                                           int locationIndex) const {
    const auto selection = _selections.find(reportAnomalyId);
    // A closed reception shuts this way to success even for a matching selection.
    return !registry.IsReceptionClosed() && selection != _selections.end() &&
           selection->second.locationIndex == locationIndex;
}

int ReportJudge::FinalizeHostSelectedOnlyReport(AnomalyManager& registry, int reportAnomalyId) const {
    // at throws for an unknown id, so this may run only after IsHostSelectedReportable has found
    // the selection.
    const int selectedAt = _selections.at(reportAnomalyId).realMilliseconds;
    // Keeps the elapsed time from going negative: selected at 5000, a clock reading of 4800 counts
    // as 5000 and gives 0, while 6200 gives 1200.
    const int reportedAt = std::max(selectedAt, ShiftTime::RealNow());
    const auto controllers = AnomalyControllerManager::Instance();
    if (const auto controller = controllers ? controllers->GetControllerByReportAnomalyId(reportAnomalyId) : nullptr)
        controller->MarkReportedWithoutOccurrence();
    registry.RestoreReportedAnomaly(reportAnomalyId, selectedAt, reportedAt);
    Logger.Info("ホスト: 未実体化異常を報告済みとして確定 reportAnomalyId={}, occurrenceMs={}, reportingMs={}",
                reportAnomalyId, selectedAt, reportedAt);
    return reportedAt - selectedAt;
}

}  // namespace orvale
