#pragma once

#include <optional>
#include <set>
#include <vector>

#include "engine/tasks/task.h"
#include "framework/core/managers/singleton_component.h"
#include "game/anomaly/context/anomaly_links.h"
#include "game/common/records/result_scene_data.h"

namespace orvale {

/// The registry of a shift's anomalies, and the judge of the player's reports.
/// A pointer to a record that it gives out is good until the lists next change.
class AnomalyManager : public SingletonComponent<AnomalyManager>, public IAnomalyReporter {
public:
    using Records = std::vector<AnomalyData>;

    void Setup(const InGameSceneData& sceneData, std::vector<int> alreadyWatchedEventIdList);

    void SetReceptionClosed(bool isClosed) override { _isReceptionClosed = isClosed; }
    bool IsReceptionClosed() const { return _isReceptionClosed; }

    /// Occurred and not yet reported, oldest first.
    const Records& AnomalyDataList() const { return _active; }
    const Records& ReportedAnomalyDataList() const { return _reported; }

    /// Those under the player's finger, best first.
    const Records& ReportingCandidateList() const { return _candidates; }

    void Add(AnomalyData anomalyData) override;
    void RemoveActiveAnomaly(int reportAnomalyId) override;
    bool IsAnomaly(int reportAnomalyId) const;
    bool IsReported(int reportAnomalyId) const override;

    bool IsAlreadyWatchedEvent(int eventId) const override;
    void AddAlreadyWatchedEvent(int eventId, int locationId) override;

    // A report is a circle in the world, on the camera shown. Of the visible anomalies it touches, the one with the
    // highest priority wins, then the one drawn in front.

    void UpdateReportingCandidates(Vector2 clickPosition, float radius, int locationIndex, uint32_t layerMask);
    void ResetReportingCandidates();
    bool IsReportingCandidate(int reportAnomalyId) const override;
    bool IsTopReportingCandidate(int reportAnomalyId) const override;
    bool IsAnyReportingCandidate() const { return !_candidates.empty(); }

    /// The verdict. A winner stays pending, and active, until `ReportEnd` files it.
    bool ReportStart(Vector2 clickPosition, float radius, int locationIndex, uint32_t layerMask);
    void ReportEnd(bool isSuccess);
    bool IsReport() const { return _pendingReport.has_value(); }

    /// The winner, or null, without starting a report.
    const AnomalyData* TryHitAnomaly(Vector2 clickPosition, float radius, int locationIndex, uint32_t layerMask) const;

    // In co-op the host judges, and both players file what it decides.

    /// A negative time to report stamps none.
    void PseudoReport(int reportAnomalyId, int millisecondToReport);
    void PseudoReport(int reportAnomalyId) override { PseudoReport(reportAnomalyId, -1); }
    int GetElapsedMillisecondFromOccurrence(int reportAnomalyId) const;
    const AnomalyData* FindActiveReportable(int reportAnomalyId, int locationIndex) const;

    void MarkMyReportedAnomaly(int reportAnomalyId) { _myReportedIds.insert(reportAnomalyId); }
    void MarkForeignReportedAnomaly(int reportAnomalyId) { _foreignReportedIds.insert(reportAnomalyId); }
    bool IsForeignOnlyReported(int reportAnomalyId) const;
    Records GetMyReportedAnomalyDataList() const;
    int GetMyReportedAnomalyCount() const { return static_cast<int>(GetMyReportedAnomalyDataList().size()); }

    /// These two make sure that a record exists, even after reception has closed.
    void RestoreReportedAnomaly(int reportAnomalyId, int occurrenceMillisecond, int reportingMillisecond);
    void RestoreActiveAnomaly(int anomalyId);

    /// The active anomalies, of which a whole pair counts as one.
    int AnomalyCount() const;

    /// With `isMomentary`, only true when the count has changed since the last such call.
    bool IsAnomalyCountThreshold(int threshold, bool isEqual, bool isMomentary);

    /// Those this player had never reported before; ask before saving. A pair counts once both are reported.
    int GetNewReportedAnomalyCount() const;

    /// All of them for a `maxCount` of 0 or less.
    std::vector<UnresolvedAnomaly> GetUnresolvedAnomalys(int maxCount) const;
    std::vector<UnresolvedAnomaly> GetUnresolvedAnomalysByIds(const std::vector<int>& anomalyIds, int maxCount) const;

    /// Each puts its list in the save and gives it, or does neither when the shift has nothing for it.
    std::optional<std::vector<int>> SaveReportedAnomalyId();
    std::optional<std::vector<int>> SaveAlreadyWatchedEvent() const;

    /// For a developer who has asked for it, reports the oldest anomaly every few seconds.
    void DebugUpdate();

private:
    bool IsDontDestroy() const override { return false; }

    /// In the order that the colliders are found.
    std::vector<const AnomalyData*> FindHits(Vector2 center, float radius, int locationIndex, uint32_t layerMask) const;
    bool CanStartReport(std::string_view caller) const;

    /// Moves a record from the active list to the reported one.
    void File(AnomalyData record);

    Task<> AutoReport(AnomalyData record);
    bool AutoReportStart(const AnomalyData& record);

    Records _active;
    Records _reported;
    Records _candidates;
    std::optional<AnomalyData> _pendingReport;
    /// None since the last reset, so that the first rebuild is logged even when nothing is under the finger.
    std::optional<std::string> _loggedCandidates;
    int _previousCount = 0;
    bool _isReceptionClosed = false;

    int64_t _stageId = 0;
    std::vector<int> _watchedEventIds;
    std::vector<int> _savedReportedIds;
    std::set<int> _myReportedIds;
    std::set<int> _foreignReportedIds;

    ORVALE_FIELDS(AnomalyManager, Component)
};

}  // namespace orvale
