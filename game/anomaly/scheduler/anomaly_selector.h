#pragma once

#include <deque>
#include <map>
#include <set>
#include <string_view>
#include <vector>

#include "engine/base/ordered_map.h"
#include "framework/core/managers/singleton_component.h"
#include "game/anomaly/context/anomaly_links.h"
#include "game/anomaly/tables/in_game_master_manager.h"

namespace orvale {

/// Decides which anomaly comes next, and when: by a draw after each pause, by the timetable of scripted events, or
/// because another anomaly asks for it. It only selects; the anomaly's controller then finds the moment to occur.
/// A co-op guest never updates it, and forces each of the host's selections on it instead.
class AnomalySelector : public SingletonComponent<AnomalySelector>, public IAnomalySelector {
public:
    using Role = std::optional<AnomalyTargetRole>;

    /// The pause between draws when the table has no band left, in real milliseconds.
    static constexpr int FallbackPause = 10'000;

    /// After the shift's tables have loaded, and before the controllers are set up.
    void Setup(const std::vector<int>& alreadyWatchedEventIdList, std::string_view reportedAnomalyData);

    /// Never has to wait.
    Task<> UpdateAsync(float deltaTime);

    /// From now on only a direct call selects anything.
    void OccurrenceEnd() { _isOccurrenceEnd = true; }

    void RegisterExclusionAnomalyIds(int anomalyId) override;
    void RegisterPairAnomalyId(int anomalyId, int pairAnomalyId) override;
    void RegisterMovieAnomalyId(int anomalyId) override;

    bool IsSelectedAnomaly(int64_t anomalyId) const override;
    bool IsInsertedAnomaly(int anomalyId) const override { return _insertedIds.contains(anomalyId); }
    void MarkAsInsertedAnomaly(int anomalyId) { _insertedIds.insert(anomalyId); }

    /// Both refuse, with a warning, an anomaly that is already selected.
    void InsertAnomaly(int anomalyId, int64_t scheduledGameTime, Role role = {}) override;
    void ForceSelectAnomaly(int64_t anomalyId, bool recalculateTimer, Role role = {});

    const std::vector<int64_t>& SelectedAnomalyIds() const { return _selectedIds; }

    /// Those reported in earlier shifts, which the draw counts as known.
    const std::set<int>& ReportedIds() const { return _reportedIds; }

    /// Leaves as known only what the partner has reported too.
    void IntersectReportedIds(const std::vector<int>& otherReportedIds);

    /// Starts the developers' list of forced anomalies over.
    void ResetDebugForceSelectProgress();

private:
    struct EventSchedule {
        EventListEntry EventEntry;
        int ScheduledGameTime = 0;
    };

    struct TimedInsertion {
        int64_t gameTime = 0;
        Role role;
    };

    /// How far a developer mode has come through its list.
    struct DebugProgress {
        size_t index = 0;
        int64_t nextTime = 0;
    };

    bool IsDontDestroy() const override { return false; }

    void ScheduleEvents(const std::vector<int>& watchedIds);
    void SwitchTimeBand();
    void FireEvents();
    void FireInsertions();
    void SelectAnomaly();
    std::vector<StageAnomalyListEntry> CandidatesIn(int64_t category) const;

    /// What every way of selecting comes to.
    void Select(int64_t anomalyId, Role role);
    static Role DetermineHostSideRole(int64_t anomalyId);

    void ArmDraw();
    void LogNextDraw() const;
    void RecalculateTimer();

    void SetupDebugModes();

    /// False when no mode stands in for the draw.
    bool UpdateDebugModes();
    void UpdateForcedIds();
    void EndForcedIds();
    void UpdateAllAnomalies();
    int64_t ForceNext(DebugProgress& progress, const std::vector<int64_t>& ids, int realInterval);

    float _categorySkipRate = 0.75f;
    float _newAnomalyRate = 0.75f;

    std::vector<StageAnomalyListEntry> _rows;
    Asset<AnomalyCycleMaster> _cycle;
    Asset<AnomalyTimeMaster> _timeBands;
    std::set<int> _reportedIds;

    int64_t _previousCategory = 0;
    int64_t _currentCategory = 0;
    int64_t _nextDrawTime = 0;
    bool _isOccurrenceEnd = false;
    std::deque<EventSchedule> _eventQueue;
    OrderedMap<int, TimedInsertion> _timedInsertions;

    std::vector<int64_t> _selectedIds;
    std::set<int> _insertedIds;
    std::set<int> _movieIds;
    std::set<int> _exclusionIds;
    std::map<int, int> _pairs;
    std::set<int> _pairReservedIds;

    DebugProgress _forcedProgress;
    DebugProgress _allProgress;
    std::vector<int64_t> _allAnomalyIds;

    ORVALE_FIELDS(AnomalySelector, Component, _categorySkipRate, _newAnomalyRate)
};

}  // namespace orvale
