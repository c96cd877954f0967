/*
 * Brings the guest's shift into line with what the host sends, and lets the host send a new
 * snapshot when power or a report changes. A plain snapshot corrects the power, the time-limit
 * flag and the clock. A heartbeat also repairs reports and draws that went missing. The answer to
 * a state request restores everything at once, and the end packet sets the final record.
 */
#include <algorithm>
#include <cstdlib>

#include "game/anomaly/context/in_game_context.h"
#include "game/anomaly/registry/anomaly_manager.h"
#include "game/anomaly/scheduler/anomaly_selector.h"
#include "game/common/game_log.h"
#include "game/coop/ingame/host_state.h"
#include "game/coop/ingame/multi_in_game_scene_entry.h"
#include "game/ingame/hud/in_game_ui_manager.h"

namespace orvale {
namespace {

constexpr GameLog Logger{"MultiInGameSceneEntry"};

// Callers pass the packet's CanUsePowerCount, so that field is treated here as a count of used
// power. Without a HUD the count is dropped.
void SetUsedPower(int usedCount) {
    if (const auto hud = InGameUIManager::Instance()) hud->SetUsedPowerCount(usedCount);
}

}  // namespace

void MultiInGameSceneEntry::OnHostSnapshotReceived(const MultiHostSnapshotPacket& packet) {
    if (IsLocalHost()) return;
    // While the guest's own report is showing, the count stays as it is;
    // ApplyReporterPowerAfterShow takes it from the latest snapshot instead.
    if (!_isLocalReportShowing) SetUsedPower(packet.CanUsePowerCount);
    InGameContext::Instance().IsAnomalyTimeLimit = packet.IsAnomalyTimeLimit != 0;

    TimeManager& timers = TimeManager::Instance();
    // Small drift is tolerated so that the clock does not jump with each packet. With the host at
    // 61000 ms, a guest at 60400 is 600 off and gets corrected, while one at 60600 is 400 off and
    // is left alone. A time of zero or less is ignored.
    if (packet.ElapsedRealMilliseconds > 0 && timers.GetTimeController(ShiftClock) &&
        std::abs(int64_t{packet.ElapsedRealMilliseconds} - timers.GetRealMilliseconds(ShiftClock)) >=
            TimeReconcileThresholdMs) {
        timers.SetElapsedRealMilliseconds(ShiftClock, packet.ElapsedRealMilliseconds);
    }
    // Other snapshots must not reach the list below, or two packets in quick succession would pass
    // for two heartbeats.
    if (packet.IsHeartbeat == 0) return;
    if (const auto registry = AnomalyManager::Instance()) HostState::RestoreMissedPartnerReports(*registry, packet);

    const auto selector = AnomalySelector::Instance();
    if (!selector) return;
    std::vector<int64_t> missing;
    for (const int64_t id : packet.ActiveAnomalyIds) {
        if (selector->IsSelectedAnomaly(id)) continue;
        // If the host lists 7 and 9 and the guest lacks 9, this heartbeat only notes 9. If 9 is
        // still unselected at the next one, it is found in the list and forced.
        if (std::ranges::find(_drawsMissingAtLastHeartbeat, id) == _drawsMissingAtLastHeartbeat.end()) {
            missing.push_back(id);
            continue;
        }
        selector->ForceSelectAnomaly(id, false);
        Logger.Info("スナップショットreconcile: 取りこぼした異常選出を同期 AnomalyId={}", id);
    }
    // The list is replaced, not extended, so an id that has since arrived drops out. A forced id
    // drops out too, and would have to be missing at two more heartbeats to be forced again.
    _drawsMissingAtLastHeartbeat = std::move(missing);
}

// Unlike a heartbeat, this forces missing draws at the first sight of them and sets the clock
// however small the difference.
void MultiInGameSceneEntry::OnGameStateReceived(const MultiGameStateResponsePacket& packet) {
    Logger.Info("再接続: 状態同期受信 Power={}, Time={}ms, ReportedCount={}, ActiveCount={}", packet.CanUsePowerCount,
                packet.ElapsedRealMilliseconds, packet.ReportedAnomalyIds.size(), packet.ActiveAnomalyIds.size());
    _receivedGameState = true;
    SetUsedPower(packet.CanUsePowerCount);

    if (const auto selector = AnomalySelector::Instance()) {
        for (const int64_t id : packet.ActiveAnomalyIds) {
            if (selector->IsSelectedAnomaly(id)) continue;
            selector->ForceSelectAnomaly(id, false);
            Logger.Info("再接続: 未出現の異常を同期 AnomalyId={}", id);
        }
    }
    if (const auto registry = AnomalyManager::Instance()) {
        HostState::RestoreReported(*registry, packet.ReportedAnomalyIds, packet.ReportedAnomalyOccurrenceMs,
                                   packet.ReportedAnomalyReportingMs, packet.ReportedAnomalyReporterFlags);
    }
    if (packet.ElapsedRealMilliseconds > 0)
        TimeManager::Instance().SetElapsedRealMilliseconds(ShiftClock, packet.ElapsedRealMilliseconds);
}

// Only the host changes power here, and only when applyPower is set; a failed report costs one.
// The guest ignores both arguments.
void MultiInGameSceneEntry::ApplyReporterPowerAfterShow(bool applyPower, bool isSuccess) {
    if (!_multGameSync) return;
    if (!IsLocalHost()) {
        // The host has applied it, and its snapshots carry the outcome.
        if (const auto& latest = _multGameSync->LatestSnapshot()) SetUsedPower(latest->CanUsePowerCount);
        return;
    }
    if (!applyPower) return;
    const auto hud = InGameUIManager::Instance();
    if (isSuccess) {
        hud->OnReportSuccess();
    } else {
        hud->UsePower(1);
    }
    // Sent after the HUD has changed, because the guest learns its count from snapshots.
    _multGameSync->SendHostSnapshot(false);
}

void MultiInGameSceneEntry::OnReportResultHandledForSnapshot(const MultiReportResultPacket&) {
    if (IsLocalHost() && _multGameSync) _multGameSync->SendHostSnapshot(false);
}

void MultiInGameSceneEntry::OnHostAuthoritativePowerChangedForSnapshot() {
    if (IsLocalHost() && _multGameSync) _multGameSync->SendHostSnapshot(false);
}

// Without a registry only the time-limit flag is taken over.
void MultiInGameSceneEntry::ApplyGameEndPacket(const MultiGameEndPacket& packet) {
    InGameContext::Instance().IsAnomalyTimeLimit = packet.IsAnomalyTimeLimit;
    if (const auto registry = AnomalyManager::Instance()) HostState::RestoreFromGameEnd(*registry, packet);
}

}  // namespace orvale
