/*
 * Runs a shift's selections from one update: the time band first, then due events, then due
 * insertions, and last the random draw. Their ids all pass through `Select`, which records them,
 * reserves a paired anomaly and tells the listeners. `Setup` must come first, since it fetches the
 * tables and arms the first draw. Events and insertions arm the draw anew, so a full pause follows
 * them. Ids registered as exclusions, pairs or films narrow what a draw may pick, but do not hold
 * back events, insertions or forced selections.
 */
#include "game/anomaly/scheduler/anomaly_selector.h"

#include "engine/maths/random.h"
#include "engine/maths/scalar.h"
#include "framework/core/text/base64_helper.h"
#include "game/anomaly/context/shift_time.h"
#include "game/anomaly/controllers/anomaly_controller_manager.h"
#include "game/anomaly/coop/local_role.h"
#include "game/anomaly/registry/anomaly_manager.h"
#include "game/anomaly/scheduler/anomaly_draw.h"
#include "game/anomaly/scheduler/selector_log.h"
#include "game/common/developer/runtime_environment_resolver.h"

namespace orvale {

namespace {

std::string RoleName(AnomalySelector::Role role) {
    return role ? EnumName(*role) : "null";
}

std::string WithClockTime(int64_t gameMilliseconds) {
    return fmt::format("{}({})", gameMilliseconds, TimeManager::FormatMilliseconds(gameMilliseconds));
}

// An event not yet watched takes its fixed first time, if it has one; the others get a random
// moment in their window. With a minimum of 60000, a maximum of 90000 and a random value of 0.5,
// that is 60000 + 15000 = 75000.
int64_t RealTimeOf(const EventListEntry& event, bool isWatched) {
    if (!isWatched && event.OccurrenceFirstTimeAt > 0) return event.OccurrenceFirstTimeAt;
    const auto window = static_cast<float>(event.OccurrenceMaxAt - event.OccurrenceMinAt);
    return event.OccurrenceMinAt + (window == 0 ? 0 : Truncate<int64_t>(Random::Value() * window));
}

}  // namespace

void AnomalySelector::Setup(const std::vector<int>& alreadyWatchedEventIdList, std::string_view reportedAnomalyData) {
    const InGameMasterManager& masters = InGameMasterManager::Instance();
    _rows = masters.StageAnomalyListMaster->CurrentDatas();
    _cycle = masters.AnomalyCycleMaster;
    _timeBands = masters.AnomalyTimeMaster;
    const auto reported = Base64Helper::DecodeBase64ToList<int>(reportedAnomalyData);
    _reportedIds = {reported.begin(), reported.end()};

    // Needs `_timeBands`, which gives the length of the pause.
    ArmDraw();
    LogNextDraw();
    ScheduleEvents(alreadyWatchedEventIdList);
    // Comes after `_rows` is filled, because the list of all anomalies is built from it.
    if (RuntimeEnvironmentResolver::IsDev()) SetupDebugModes();
}

void AnomalySelector::ScheduleEvents(const std::vector<int>& watchedIds) {
    for (const EventListEntry& event : InGameMasterManager::Instance().EventListMaster->CurrentDatas()) {
        const bool isWatched = std::ranges::count(watchedIds, event.AnomalyId) > 0;
        _eventQueue.push_back({event, ShiftTime::ToGame(RealTimeOf(event, isWatched))});
    }
    // `FireEvents` looks only at the front, so the queue must be in order of time. The stable sort
    // keeps events of equal time in table order.
    StableSortBy(_eventQueue, &EventSchedule::ScheduledGameTime);
    if (!_eventQueue.empty()) SelectorLog.Info("イベントスケジュール作成完了: {}件", _eventQueue.size());
}

Task<> AnomalySelector::UpdateAsync(float /*deltaTime*/) {
    if (_isOccurrenceEnd || !_timeBands || !AnomalyManager::Instance()) return {};

    // Switching first lets a timer armed later in this update use the new band. A draw that is
    // already armed keeps its time.
    SwitchTimeBand();
    FireEvents();
    FireInsertions();
    // A developer mode replaces only the draw; events and insertions have already run by now.
    if (RuntimeEnvironmentResolver::IsDev() && UpdateDebugModes()) return {};
    if (ShiftTime::HasGameReached(_nextDrawTime)) SelectAnomaly();
    return {};
}

void AnomalySelector::SwitchTimeBand() {
    // Moves on by at most one band an update. Past the last band there is nothing to switch, and
    // `ArmDraw` falls back to `FallbackPause`.
    const AnomalyTimeEntry* band = _timeBands->CurrentData();
    if (!band || !ShiftTime::HasGameReached(ShiftTime::ToGame(band->SwitchingTime))) return;

    _timeBands->SwitchingNext();
    const AnomalyTimeEntry* next = _timeBands->CurrentData();
    SelectorLog.Info("異常タイマー切換: SwitchingId = {} -> {}", band->SwitchingId, next ? next->SwitchingId : -1);
}

void AnomalySelector::FireEvents() {
    // The end flag is read again at each pass, so ending occurrences during a selection also stops
    // the events still due.
    while (!_isOccurrenceEnd && !_eventQueue.empty() &&
           ShiftTime::HasGameReached(_eventQueue.front().ScheduledGameTime)) {
        const int64_t anomalyId = _eventQueue.front().EventEntry.AnomalyId;
        // Removed before listeners run, so the entry is gone from the queue whatever they do; the
        // id was copied out first.
        _eventQueue.pop_front();
        Select(anomalyId, DetermineHostSideRole(anomalyId));
        SelectorLog.Info("イベント発動: AnomalyId={}, GameTime={}", anomalyId, WithClockTime(ShiftTime::GameNow()));
        // Takes the cycle back one step, so the next draw chooses a successor again. If the last
        // draw went from 2 to 5, the category returns to 2. A second event changes nothing more,
        // as the previous category stays 2.
        _currentCategory = _previousCategory;
        ArmDraw();
    }
}

void AnomalySelector::FireInsertions() {
    // A copy, since whoever hears of one selection may insert another.
    for (const auto& [anomalyId, insertion] : OrderedMap(_timedInsertions)) {
        // An insertion added while this loop runs is not in the copy and waits for the next
        // update.
        if (_isOccurrenceEnd || !ShiftTime::HasGameReached(insertion.gameTime)) continue;
        _timedInsertions.erase(anomalyId);
        // Marked before `Select`, so that a listener asking `IsInsertedAnomaly` already gets true.
        MarkAsInsertedAnomaly(anomalyId);
        Select(anomalyId, insertion.role);
        SelectorLog.Info("挿入異常発動: AnomalyId={}, GameTime={}, Role={}", anomalyId,
                         WithClockTime(ShiftTime::GameNow()), RoleName(insertion.role));
        RecalculateTimer();
    }
}

void AnomalySelector::SelectAnomaly() {
    // The next category is worked out from the old value before the exchange: going from 3 to 5
    // leaves 3 as previous and 5 as current. `FireEvents` relies on that pair.
    _previousCategory = std::exchange(_currentCategory, _cycle->GetNextCategory(_currentCategory));
    SelectorLog.Info("異常カテゴリ切換: Category = {} -> {}", _previousCategory, _currentCategory);

    const auto candidatesIn = [this](int64_t category) { return CandidatesIn(category); };
    const AnomalyDraw draw{candidatesIn, *_cycle, _reportedIds, _categorySkipRate, _newAnomalyRate};
    const int64_t anomalyId = draw.GetSelectedAnomalyId(_currentCategory);
    // Nothing was found within the allowed tries, so only a new pause starts. The category keeps
    // the step taken above.
    if (anomalyId < 1) return ArmDraw();

    SelectorLog.Info("異常発生: AnomalyId = {}", anomalyId);
    Select(anomalyId, DetermineHostSideRole(anomalyId));
    ArmDraw();
    LogNextDraw();
}

// Needs a live `AnomalyManager`, which `UpdateAsync` checks before it draws. The rooms where a
// film is active are gathered first, so that a second film is kept out of the same room while
// other anomalies there remain possible.
std::vector<StageAnomalyListEntry> AnomalySelector::CandidatesIn(int64_t category) const {
    std::set<int64_t> movieLocations;
    for (const AnomalyData& active : AnomalyManager::Instance()->AnomalyDataList()) {
        if (_movieIds.contains(active.anomalyId)) movieLocations.insert(active.locationData.index);
    }

    // In this order, so that the film that is playing is named among those left out.
    std::vector<StageAnomalyListEntry> candidates;
    for (const StageAnomalyListEntry& row : _rows) {
        const int id = static_cast<int>(row.AnomalyId);
        if (row.CategoryId != category || _exclusionIds.contains(id)) continue;
        if (_movieIds.contains(id) && movieLocations.contains(static_cast<int>(row.LocationId))) {
            SelectorLog.Info("動画異常の重複除外: AnomalyId={}, LocationId={}", id, row.LocationId);
            continue;
        }
        // Leaves out reserved partners and whatever has been selected by any route, so a draw does
        // not repeat an id.
        if (_pairReservedIds.contains(id) || IsSelectedAnomaly(row.AnomalyId)) continue;
        candidates.push_back(row);
    }
    return candidates;
}

void AnomalySelector::Select(int64_t anomalyId, Role role) {
    // Recorded before the event is raised: a listener then sees the id as selected, and forcing it
    // again from there is refused.
    _selectedIds.push_back(anomalyId);
    const auto pair = _pairs.find(static_cast<int>(anomalyId));
    // The pair works in the registered direction only. With 10 paired to 20, selecting 10 keeps 20
    // out of draws, but selecting 20 does not reserve 10.
    if (pair != _pairs.end() && _pairReservedIds.insert(pair->second).second) {
        SelectorLog.Info("ペア異常予約: AnomalyId={} が選出されたため、PairAnomalyId={} を通常抽選から除外", anomalyId,
                         pair->second);
    }
    OnAnomalySelected.Raise(anomalyId, role);
}

// Gives a role only on the host, and only for an anomaly that depends on roles; then either side
// has an even chance. In other cases the role stays empty.
AnomalySelector::Role AnomalySelector::DetermineHostSideRole(int64_t anomalyId) {
    const auto controllers = AnomalyControllerManager::Instance();
    if (LocalRole() != AnomalyTargetRole::Host || !controllers) return std::nullopt;
    if (!controllers->IsRoleDependent(static_cast<int>(anomalyId))) return std::nullopt;
    return Random::Value() < 0.5f ? AnomalyTargetRole::Host : AnomalyTargetRole::Guest;
}

// Picks a pause between the band's `MinTime` and `MaxTime` in real milliseconds, and stores the
// game time at which it ends. Replaces whatever time was armed before.
void AnomalySelector::ArmDraw() {
    const AnomalyTimeEntry* band = _timeBands->CurrentData();
    if (!band) SelectorLog.Warning("AnomalyTimeMaster.CurrentData is null");
    _nextDrawTime = ShiftTime::GameAfter(
        band ? Random::Range(static_cast<int>(band->MinTime), static_cast<int>(band->MaxTime)) : FallbackPause);
}

void AnomalySelector::LogNextDraw() const {
    SelectorLog.Info("次の異常発生時刻: Milliseconds = {}", WithClockTime(_nextDrawTime));
}

void AnomalySelector::RecalculateTimer() {
    ArmDraw();
    SelectorLog.Info("次の異常発生時刻を再計算: Milliseconds = {}", _nextDrawTime);
}

void AnomalySelector::RegisterExclusionAnomalyIds(int anomalyId) {
    if (_exclusionIds.insert(anomalyId).second) SelectorLog.Info("除外異常ID登録: AnomalyId={}", anomalyId);
}

void AnomalySelector::RegisterPairAnomalyId(int anomalyId, int pairAnomalyId) {
    // The first partner registered for an id stays: (10, 20) followed by (10, 30) leaves 20.
    if (!_pairs.emplace(anomalyId, pairAnomalyId).second) return;
    SelectorLog.Info("ペア異常登録: AnomalyId={} <-> PairAnomalyId={}", anomalyId, pairAnomalyId);
}

void AnomalySelector::RegisterMovieAnomalyId(int anomalyId) {
    if (_movieIds.insert(anomalyId).second) SelectorLog.Info("動画異常ID登録: AnomalyId={}", anomalyId);
}

bool AnomalySelector::IsSelectedAnomaly(int64_t anomalyId) const {
    return std::ranges::find(_selectedIds, anomalyId) != _selectedIds.end();
}

// Handles a time of 0 or less at once and keeps a later one, in game time, for `FireInsertions`.
// An id can wait only once, so a second request does not alter the time or role of the first.
void AnomalySelector::InsertAnomaly(int anomalyId, int64_t scheduledGameTime, Role role) {
    if (_timedInsertions.contains(anomalyId)) {
        SelectorLog.Warning("異常即座挿入: 既に登録されています。 AnomalyId={}", anomalyId);
    } else if (IsSelectedAnomaly(anomalyId)) {
        SelectorLog.Warning("異常即座挿入: 既に選出済みです。 AnomalyId={}", anomalyId);
    } else if (scheduledGameTime <= 0) {
        MarkAsInsertedAnomaly(anomalyId);
        ForceSelectAnomaly(anomalyId, true, role);
    } else {
        _timedInsertions[anomalyId] = {scheduledGameTime, role};
        SelectorLog.Info("異常挿入スケジュール: AnomalyId={}, ScheduledTime={}, Role={}", anomalyId, scheduledGameTime,
                         RoleName(role));
    }
}

void AnomalySelector::ForceSelectAnomaly(int64_t anomalyId, bool recalculateTimer, Role role) {
    if (IsSelectedAnomaly(anomalyId)) return SelectorLog.Warning("既に選択済みの異常です: AnomalyId={}", anomalyId);

    Select(anomalyId, role);
    SelectorLog.Info("強制異常発生: AnomalyId={}, RecalculateTimer={}, Role={}", anomalyId, ToText(recalculateTimer),
                     RoleName(role));
    // Developer modes pass false, since they keep their own timers.
    if (recalculateTimer) RecalculateTimer();
}

// Only removes ids, never adds the partner's: {1, 2, 3} against {2, 3, 4} leaves {2, 3}. An empty
// list leaves nothing known, so every candidate then counts as new.
void AnomalySelector::IntersectReportedIds(const std::vector<int>& otherReportedIds) {
    const size_t before = _reportedIds.size();
    std::erase_if(_reportedIds, [&](int id) { return std::ranges::count(otherReportedIds, id) == 0; });
    SelectorLog.Info("報告済みリストをマージ（積集合）: {} -> {}件", before, _reportedIds.size());
}

}  // namespace orvale
