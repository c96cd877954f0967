/*
 * Turns a circle on the screen's world into a verdict: the colliders it touches are matched to
 * active records, the matches are ranked, and the best one wins. The same search serves the live
 * candidates, the real report and a trial without consequences. A report has two steps, as the
 * winner is held pending when it starts and filed when it ends, and a new one is refused in
 * between. The automatic report for developers skips the search but goes through the same two
 * steps.
 */
#include <fmt/ranges.h>

#include "engine/base/finally.h"
#include "engine/base/stable_sort.h"
#include "engine/scene/collider_2d.h"
#include "engine/tasks/wait.h"
#include "framework/core/input/click_event_manager.h"
#include "framework/media/camera/camera_manager.h"
#include "game/anomaly/context/in_game_context.h"
#include "game/anomaly/registry/anomaly_manager.h"
#include "game/anomaly/registry/record_lists.h"
#include "game/common/developer/debug_options_static.h"
#include "game/common/developer/runtime_environment_resolver.h"
#include "game/common/records/anomaly_object.h"

namespace orvale {

namespace {

using Hits = std::vector<const AnomalyData*>;

constexpr std::string_view AutoReportLock = "AutoReport";
constexpr float AutoReportPauseSeconds = 3;
constexpr float RoomSpacing = 100;

Hits BestFirst(Hits hits) {
    // Priority decides and sorting order breaks ties, both descending: (2, 5), (3, 1), (3, 4)
    // become (3, 4), (3, 1), (2, 5). Full ties keep the order in which the colliders were found.
    const auto rank = [](const AnomalyData* hit) { return std::pair(hit->priority, hit->sortingOrder); };
    StableSortBy(hits, rank, std::greater());
    return hits;
}

/// Where the anomaly would be on screen if its camera were shown.
Vector2 ScreenPointOf(const AnomalyData& record) {
    const Ref<Camera> camera = CameraManager::Instance()->GetCamera("Dummy");
    Vector3 position = camera->Owner()->WorldPosition();
    // Locations lie 100 units apart along x, so index 3 puts the camera at x = 300. Its y and z
    // stay as they were, and it is not moved back afterwards.
    position.x = static_cast<float>(record.locationData.index) * RoomSpacing;
    camera->Owner()->SetWorldPosition(position);
    return camera->WorldToScreenPoint({Vector2(record.anomalyObject->Owner()->WorldPosition()), 0});
}

}  // namespace

Hits AnomalyManager::FindHits(Vector2 center, float radius, int locationIndex, uint32_t layerMask) const {
    const bool isInfrared = InGameContext::Instance().IsInfraredMode();
    const bool isThermography = InGameContext::Instance().IsThermographyMode();

    Hits hits;
    for (const Ref<Collider2D>& collider : OverlapCircle(center, radius, layerMask)) {
        const auto object = collider->GetComponent<AnomalyObject>();
        // The layer mask can let through colliders that belong to no anomaly; they are logged by
        // their parent's name, where there is one, and skipped.
        if (!object) {
            const auto parent = collider->Owner()->Parent();
            RegistryLog.Info("Report: AnomalyObjectを持っていないオブジェクト: {}",
                             (parent ? parent : collider->Owner())->name);
            continue;
        }
        // An anomaly counts only at the location given and if it is visible in the current camera
        // modes. An anomaly with two colliders in the circle is listed twice, which does not
        // change who ranks first.
        const auto hit = std::ranges::find_if(_active, [&](const AnomalyData& record) {
            return record.IsHitObject(*object) && record.locationData.index == locationIndex &&
                   record.IsVisible(isInfrared, isThermography);
        });
        // Points into `_active`, so the hits must be used or copied before that list changes.
        if (hit != _active.end()) hits.push_back(&*hit);
    }
    return hits;
}

void AnomalyManager::UpdateReportingCandidates(Vector2 clickPosition, float radius, int locationIndex,
                                               uint32_t layerMask) {
    _candidates.clear();
    std::vector<int> ids;
    for (const AnomalyData* hit : BestFirst(FindHits(clickPosition, radius, locationIndex, layerMask))) {
        // Candidates are copies, and so stay readable when the active list changes before the next
        // update.
        _candidates.push_back(*hit);
        ids.push_back(hit->reportAnomalyId);
    }
    const std::string text = fmt::format("{}", fmt::join(ids, ", "));
    if (std::exchange(_loggedCandidates, text) != text) RegistryLog.Info("Report: 報告候補: {}", text);
}

void AnomalyManager::ResetReportingCandidates() {
    _candidates.clear();
    _loggedCandidates.reset();
}

bool AnomalyManager::IsReportingCandidate(int reportAnomalyId) const {
    return FindByReportId(_candidates, reportAnomalyId) != nullptr;
}

bool AnomalyManager::IsTopReportingCandidate(int reportAnomalyId) const {
    return !_candidates.empty() && _candidates.front().reportAnomalyId == reportAnomalyId;
}

bool AnomalyManager::CanStartReport(std::string_view caller) const {
    if (_isReceptionClosed) {
        RegistryLog.Info("{}: 受付終了", caller);
    } else if (IsReport()) {
        RegistryLog.Info("{}: まだ前回の報告が完了してません。", caller);
    }
    return !_isReceptionClosed && !IsReport();
}

bool AnomalyManager::ReportStart(Vector2 clickPosition, float radius, int locationIndex, uint32_t layerMask) {
    if (!CanStartReport("Report")) return false;

    RegistryLog.Info("Report: ----- 異常の探索開始 -----");
    const Hits hits = FindHits(clickPosition, radius, locationIndex, layerMask);
    RegistryLog.Info("Report: hit: {}", hits.size());
    if (hits.empty()) {
        RegistryLog.Info("Report: ----- 異常は見つかりませんでした -----");
        RegistryLog.Info("Report: ----- 異常の探索を終了 -----");
        return false;
    }

    for (const AnomalyData* hit : hits) {
        RegistryLog.Info("Report: ----- {} -> {} or {}-----", hit->anomalyId, hit->priority, hit->sortingOrder);
    }
    // The pending winner is a copy, so it can still be filed if its active record is removed in
    // the meantime.
    const AnomalyData& winner = _pendingReport.emplace(*BestFirst(hits).front());
    RegistryLog.Info("Report: 成功 location = {}, anomalyId = {}, reportAnomalyId = {}, priority = {}",
                     winner.locationData.index, winner.anomalyId, winner.reportAnomalyId, winner.priority);
    RegistryLog.Info("Report: ----- 異常が見つかったので探索終了 -----");
    return true;
}

void AnomalyManager::ReportEnd(bool isSuccess) {
    if (_isReceptionClosed) return RegistryLog.Info("ReportEnd: 受付終了");
    if (isSuccess && _pendingReport) {
        // Stamped when the report ends, not when it was judged.
        _pendingReport->reportingMillisecond = ShiftTime::RealNow();
        // The pending report is emptied as its record is handed on, which lets the next report
        // start.
        File(*std::exchange(_pendingReport, std::nullopt));
    }
    ResetReportingCandidates();
}

// Ranks exactly as `ReportStart` does, but does not look at a pending report or leave one behind.
const AnomalyData* AnomalyManager::TryHitAnomaly(Vector2 clickPosition, float radius, int locationIndex,
                                                 uint32_t layerMask) const {
    if (_isReceptionClosed) return nullptr;
    const Hits hits = BestFirst(FindHits(clickPosition, radius, locationIndex, layerMask));
    return hits.empty() ? nullptr : hits.front();
}

void AnomalyManager::DebugUpdate() {
    if (RuntimeEnvironmentResolver::IsProd() || !DebugOptionsStatic::Instance().IsAutoAnomalyReport) return;
    const auto pointer = ClickEventManager::Instance();
    // A count above 0 also guarantees that there is a front record, which is the oldest.
    if (!pointer->IsTapLock() && !pointer->IsHoldLock() && AnomalyCount() > 0) AutoReport(_active.front()).Forget();
}

// The record is taken by value, as the coroutine runs on over many frames while `_active` may
// change.
Task<> AnomalyManager::AutoReport(AnomalyData record) {
    const CancellationToken token = DestroyToken();
    const auto hud = InGameContext::Instance().UIHandler.As<IAutoReportPresenter>();
    const auto pointer = ClickEventManager::Instance();
    const Vector2 point = ScreenPointOf(record);

    pointer->SetClickLock(AutoReportLock, true);
    // Releases the lock however the coroutine ends, including by cancellation. The manager may be
    // gone by then, hence the check.
    const Finally unlock([&] {
        if (pointer) pointer->SetClickLock(AutoReportLock, false);
    });
    hud->StartAutoReportGauge(point, record.locationData.index);
    const bool isSuccess = AutoReportStart(record);
    co_await hud->ShowAutoReportOutcome(isSuccess);
    // The wait above is not given the token, so destruction is checked for here, before
    // `ReportEnd` touches the members.
    token.ThrowIfCancelled();
    ReportEnd(isSuccess);
    hud->EndAutoReportGauge();
    // The lock is still held through this pause, since it is released only when the coroutine
    // ends.
    co_await Delay(AutoReportPauseSeconds, token);
}

bool AnomalyManager::AutoReportStart(const AnomalyData& record) {
    if (!CanStartReport("AutoReportStart")) return false;
    // The given record wins without a search, so neither its visibility nor its rank matters here.
    _pendingReport = record;
    RegistryLog.Info("AutoReportStart: 成功 location={}, anomalyId={}, reportAnomalyId={}, type={}",
                     record.locationData.index, record.anomalyId, record.reportAnomalyId, EnumName(record.type));
    return true;
}

}  // namespace orvale
