/*
 * Lets developers replace the random draw with a list of forced anomalies, or with every anomaly
 * of the stage in turn. `SetupDebugModes` arms a timer for each mode, and `UpdateDebugModes` then
 * tells the normal update whether one has taken over. Both modes step through `ForceNext`, each
 * with its own index and next time. When the forced list ends, the draw can resume from the last
 * id's category.
 */
#include "game/anomaly/context/shift_time.h"
#include "game/anomaly/scheduler/anomaly_selector.h"
#include "game/anomaly/scheduler/selector_log.h"
#include "game/common/developer/debug_options_static.h"

namespace orvale {

void AnomalySelector::SetupDebugModes() {
    const DebugOptionsStatic& options = DebugOptionsStatic::Instance();
    ResetDebugForceSelectProgress();
    _allProgress = {0, ShiftTime::GameAfter(options.AllAnomalyIncludeMilliseconds)};

    if (options.IsAllAnomalyInclude) {
        // The set drops ids listed in several rows and sorts the rest: 5, 3, 5 becomes 3, 5.
        std::set<int64_t> ids;
        for (const StageAnomalyListEntry& row : _rows) ids.insert(row.AnomalyId);
        _allAnomalyIds.assign(ids.begin(), ids.end());
        SelectorLog.Info("全異常モード有効: {}個の異常、初回発生時刻={}", ids.size(), _allProgress.nextTime);
    }
    if (options.IsForceSelectAnomalyMode) {
        SelectorLog.Info("特定異常モード有効: {}個の異常、初回発生時刻={}", options.AnomalyIds.size(),
                         _forcedProgress.nextTime);
    }
}

void AnomalySelector::ResetDebugForceSelectProgress() {
    _forcedProgress = {0, ShiftTime::GameAfter(DebugOptionsStatic::Instance().SelectAnomalyIncludeMilliseconds)};
}

bool AnomalySelector::UpdateDebugModes() {
    const DebugOptionsStatic& options = DebugOptionsStatic::Instance();
    // Forced ids take precedence over the mode for all anomalies. An empty list counts as off,
    // which also keeps `back()` in `EndForcedIds` valid.
    if (options.IsForceSelectAnomalyMode && !options.AnomalyIds.empty()) {
        UpdateForcedIds();
        return true;
    }
    if (options.IsAllAnomalyInclude) UpdateAllAnomalies();
    return options.IsAllAnomalyInclude;
}

void AnomalySelector::UpdateForcedIds() {
    const DebugOptionsStatic& options = DebugOptionsStatic::Instance();
    if (!ShiftTime::HasGameReached(_forcedProgress.nextTime)) return;
    // Reached one interval after the last id was forced, because `ForceNext` sets a new time after
    // that one too.
    if (_forcedProgress.index >= options.AnomalyIds.size()) return EndForcedIds();

    const int64_t anomalyId = ForceNext(_forcedProgress, options.AnomalyIds, options.SelectAnomalyIncludeMilliseconds);
    SelectorLog.Info("デバッグ: 特定異常強制発生 AnomalyId={}, 進捗={}/{}, 次回={}", anomalyId, _forcedProgress.index,
                     options.AnomalyIds.size(), _forcedProgress.nextTime);
}

void AnomalySelector::EndForcedIds() {
    DebugOptionsStatic& options = DebugOptionsStatic::Instance();
    const int64_t lastId = options.AnomalyIds.back();
    const auto row = std::ranges::find(_rows, lastId, &StageAnomalyListEntry::AnomalyId);
    if (row != _rows.end()) {
        // The next draw steps on from this category, as if the last forced anomaly had been drawn
        // normally.
        _currentCategory = row->CategoryId;
        SelectorLog.Info("デバッグ: 特定異常モード完了。通常モードに移行 (最終AnomalyId={}, Category={})", lastId,
                         _currentCategory);
    } else {
        SelectorLog.Warning("デバッグ: 最後の異常ID {} がマスタに見つかりませんでした。通常モードに移行", lastId);
    }
    // Clears the shared option, so the next update no longer enters this mode.
    options.IsForceSelectAnomalyMode = false;
    ArmDraw();
    LogNextDraw();
}

void AnomalySelector::UpdateAllAnomalies() {
    if (_allAnomalyIds.empty() || !ShiftTime::HasGameReached(_allProgress.nextTime)) return;
    if (_allProgress.index >= _allAnomalyIds.size()) return SelectorLog.Info("デバッグ: 全異常モード完了");

    const int64_t anomalyId =
        ForceNext(_allProgress, _allAnomalyIds, DebugOptionsStatic::Instance().AllAnomalyIncludeMilliseconds);
    SelectorLog.Info("デバッグ: 全異常モード AnomalyId={}, 進捗={}/{}, 次回={}", anomalyId, _allProgress.index,
                     _allAnomalyIds.size(), _allProgress.nextTime);
}

// The index must be below the size of `ids`; both callers check it. It advances even when the
// selection is refused: in {7, 7, 9} the second 7 has no effect but still uses up an interval.
int64_t AnomalySelector::ForceNext(DebugProgress& progress, const std::vector<int64_t>& ids, int realInterval) {
    const int64_t anomalyId = ids[progress.index];
    ForceSelectAnomaly(anomalyId, false, DetermineHostSideRole(anomalyId));
    progress = {progress.index + 1, ShiftTime::GameAfter(realInterval)};
    return anomalyId;
}

}  // namespace orvale
