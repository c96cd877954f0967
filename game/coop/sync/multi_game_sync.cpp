/*
 * Carries the host's view of the shift to the guest as numbered snapshots, as an answer to a state
 * request, and as the verdict at the end. Snapshot and answer are filled by the same CollectState,
 * while the verdict adds the details of each record to the reported lists. On receipt nothing is
 * applied to the game here: the handlers check or bound what came and raise an event for their
 * listeners. Collecting reads the live registry, scheduler and HUD at the moment of sending, and a
 * missing one yields empty lists or zero.
 */
#include "game/coop/sync/multi_game_sync.h"

#include "framework/core/text/value_text.h"
#include "game/anomaly/context/in_game_context.h"
#include "game/anomaly/context/shift_time.h"
#include "game/anomaly/controllers/anomaly_controller_manager.h"
#include "game/coop/sync/multi_anomaly_sync.h"
#include "game/coop/sync/peer_numbers.h"
#include "game/ingame/hud/in_game_ui_manager.h"

namespace orvale {
namespace {

AnomalyManager::Records ActiveRecords() {
    const auto registry = AnomalyManager::Instance();
    return registry ? registry->AnomalyDataList() : AnomalyManager::Records();
}

AnomalyManager::Records ReportedRecords() {
    const auto registry = AnomalyManager::Instance();
    return registry ? registry->ReportedAnomalyDataList() : AnomalyManager::Records();
}

int PowerUsed() {
    const auto hud = InGameUIManager::Instance();
    return hud ? hud->CanUsePowerCount() : 0;
}

// The first connected peer is taken as the guest; with no peer the result is a default id.
ProductUserId ResolveGuestUserId() {
    const auto p2p = EOSP2PManager::Instance();
    return p2p && !p2p->GetConnectedPeers().empty() ? p2p->GetConnectedPeers().front() : ProductUserId();
}

struct OpenSelection {
    int64_t anomalyId;
    Ref<BaseAnomalyController> controller;

    // False without a controller, so a selection that cannot be resolved is still listed among the
    // active ids in CollectState.
    bool IsRoleDependent() const {
        return controller && controller->HasMultiAdditionalSettings<RoleDependentSettings>();
    }
};

/// What the scheduler has selected and nobody is known to have reported, in its order.
std::vector<OpenSelection> OpenSelections() {
    const auto selector = AnomalySelector::Instance();
    const auto controllers = AnomalyControllerManager::Instance();
    const auto registry = AnomalyManager::Instance();
    std::vector<OpenSelection> open;
    if (!selector) return open;
    for (const int64_t id : selector->SelectedAnomalyIds()) {
        const auto controller = controllers ? controllers->GetAnomalyController(static_cast<int>(id)) : nullptr;
        // A selection stays open unless it is shown to be reported, so a missing controller or
        // registry keeps it in the list.
        if (!controller || !registry || !registry->IsReported(controller->ReportAnomalyId()))
            open.push_back({id, controller});
    }
    return open;
}

/// The lists that a state and a verdict have in common. The flags mark what `peer` was first to report.
void CollectReportedAnomalyData(auto& packet, const ProductUserId& peer) {
    // The four lists are parallel: index i in each belongs to the same record, so they must be
    // filled together. Without a running sync the flags are false.
    const auto sync = MultiAnomalySync::Instance();
    for (const AnomalyData& record : ReportedRecords()) {
        packet.ReportedAnomalyIds.push_back(record.reportAnomalyId);
        packet.ReportedAnomalyOccurrenceMs.push_back(record.occurrenceMillisecond);
        packet.ReportedAnomalyReportingMs.push_back(record.reportingMillisecond);
        packet.ReportedAnomalyReporterFlags.push_back(sync && sync->IsReportedBy(record.reportAnomalyId, peer));
    }
}

void CollectState(MultiShiftState& state, const ProductUserId& peer) {
    state.ElapsedRealMilliseconds = ShiftTime::RealNow();
    state.CanUsePowerCount = PowerUsed();
    CollectReportedAnomalyData(state, peer);
    for (const OpenSelection& selection : OpenSelections()) {
        // A bare id cannot say which role goes with it, so role-dependent selections are left out
        // here. With 11, 12 and 13 selected, 12 reported and 13 role-dependent, only 11 is listed.
        // A request gets the others through ResendRoleDependentAnomalies.
        if (!selection.IsRoleDependent()) state.ActiveAnomalyIds.push_back(selection.anomalyId);
    }
}

void CollectFinalLists(MultiGameEndPacket& packet) {
    // The verdict takes its unreported anomalies from the registry, not from the scheduler's
    // selections as CollectState does, because it needs the description and location of each
    // record.
    for (const AnomalyData& record : ActiveRecords()) {
        packet.UnreportedAnomalyIds.push_back(record.anomalyId);
        packet.UnreportedDescriptionRawTextIds.push_back(record.descriptionRawTextId);
        packet.UnreportedLocationIndices.push_back(record.locationData.index);
    }
    CollectReportedAnomalyData(packet, ResolveGuestUserId());
    // This second pass lines up with the lists filled just before only because the registry keeps
    // its order and nothing changes it in between.
    for (const AnomalyData& record : ReportedRecords()) {
        packet.ReportedDescriptionRawTextIds.push_back(record.descriptionRawTextId);
        packet.ReportedSalaryBonusIds.push_back(record.salaryBonusId);
        packet.ReportedLocationIndices.push_back(record.locationData.index);
    }
}

void Flush() {
    if (const auto p2p = EOSP2PManager::Instance()) p2p->FlushSendQueue();
}

}  // namespace

uint8_t MultiGameSync::Verdict::Reason() const {
    // The order is the precedence: a verdict that has both the time limit and a false report gives
    // the time limit, and isSuccess counts only when neither is set.
    if (isAnomalyTimeLimit) return ReasonAnomalyTimeLimit;
    if (isFalseReport) return ReasonNoPower;
    return isSuccess ? ReasonSuccess : ReasonAnomalyOverflow;
}

void MultiGameSync::Setup() {
    RegisterPacket(Sender::Host, &MultiGameSync::OnGameEndPacketReceived);
    RegisterPacket(Sender::AnyMember, &MultiGameSync::OnGameStateRequestReceived);
    RegisterPacket(Sender::Host, &MultiGameSync::OnGameStateResponseReceived);
    RegisterPacket(Sender::Host, &MultiGameSync::OnHostRetirePacketReceived);
    RegisterPacket(Sender::Host, &MultiGameSync::OnHostSnapshotPacketReceived);
    _log.Info("セットアップ完了");
}

void MultiGameSync::SendHostSnapshot(bool isPeriodic) {
    if (!IsHost()) return;
    MultiHostSnapshotPacket packet;
    CollectState(packet, ResolveGuestUserId());
    // Raised for each snapshot, periodic or not, so that the guest can tell a newer one from a
    // late one.
    packet.Seq = ++_snapshotSeq;
    packet.IsHeartbeat = isPeriodic;
    packet.IsAnomalyTimeLimit = InGameContext::Instance().IsAnomalyTimeLimit;
    Broadcast(packet);
}

void MultiGameSync::OnHostSnapshotPacketReceived(const ProductUserId&, const MultiHostSnapshotPacket& packet) {
    // Without an earlier snapshot the bound is -1, so number 0 passes. After 7, a repeated 7 or a
    // late 6 is dropped, while 9 is taken: gaps do no harm, as each snapshot is complete in
    // itself.
    if (IsHost() || packet.Seq <= (_latestSnapshot ? _latestSnapshot->Seq : -1)) return;
    _latestSnapshot = packet;
    // Logged before the event, so that the local figures are those from before any listener acts
    // on the host's.
    LogSnapshotDiff(packet);
    OnHostSnapshotReceived.Raise(packet);
}

// The active counts can differ even when both sides agree, because the host's list leaves out
// role-dependent anomalies and the local count comes from the registry. The time difference is
// taken in 64 bits, so that no value from the packet can overflow it.
void MultiGameSync::LogSnapshotDiff(const MultiHostSnapshotPacket& host) const {
    const int now = ShiftTime::RealNow();
    _log.Info(
        "[Snapshot] seq={} heartbeat={} 差分 -> 時間:host={}ms/local={}ms(diff={}ms), パワー:host={}/local={}, "
        "出現中:host={}/local={}, 報告済み:host={}/local={}, タイムリミット:host={}/local={}",
        host.Seq, host.IsHeartbeat, host.ElapsedRealMilliseconds, now, int64_t{host.ElapsedRealMilliseconds} - now,
        host.CanUsePowerCount, PowerUsed(), host.ActiveAnomalyIds.size(), ActiveRecords().size(),
        host.ReportedAnomalyIds.size(), ReportedRecords().size(), host.IsAnomalyTimeLimit,
        int{InGameContext::Instance().IsAnomalyTimeLimit});
}

// The reason is passed separately and sent as given; Reason() is not consulted here. The lists are
// collected anew at each call, so a final packet shows the registry as it stands then.
void MultiGameSync::SendGameEndInternal(const Verdict& verdict, uint8_t reason, bool isFinal) {
    if (!IsHost()) return _log.Warning("ゲスト側からのゲーム終了通知は無視されます");
    MultiGameEndPacket packet;
    packet.IsSuccess = verdict.isSuccess;
    packet.Reason = reason;
    packet.IsFalseReport = verdict.isFalseReport;
    packet.FalseReportCount = verdict.falseReportCount;
    packet.GameTime = verdict.gameTime;
    packet.IsAnomalyTimeLimit = verdict.isAnomalyTimeLimit;
    packet.IsFinalSnapshot = isFinal;
    CollectFinalLists(packet);
    Broadcast(packet);
    // The final verdict is pushed out at once instead of waiting in the send queue.
    if (isFinal) Flush();
    _log.Info(
        "ゲーム終了を送信: IsFinal={}, IsSuccess={}, Reason={}, FalseReportCount={}, GameTime={:.2f}, 未報告={}, "
        "報告済み={}",
        ToText(isFinal), ToText(packet.IsSuccess), reason, packet.FalseReportCount, packet.GameTime,
        packet.UnreportedAnomalyIds.size(), packet.ReportedAnomalyIds.size());
}

void MultiGameSync::OnGameEndPacketReceived(const ProductUserId&, const MultiGameEndPacket& packet) {
    constexpr float LongestShiftHours = 24;
    _log.Info("ゲーム終了を受信: IsSuccess={}, Reason={}, FalseReportCount={}, GameTime={:.2f}",
              ToText(packet.IsSuccess), packet.Reason, packet.FalseReportCount, packet.GameTime);
    // The packet is const, so the time is bounded to the range of 0 to 24 in a copy, and listeners
    // get that copy. The log above shows the value as it came.
    MultiGameEndPacket sound = packet;
    sound.GameTime = PeerNumber(packet.GameTime, 0, LongestShiftHours);
    OnGameEndReceived.Raise(sound);
}

void MultiGameSync::SendGameStateRequest() {
    Broadcast(MultiGameStateRequestPacket());
    _log.Info("状態同期リクエスト送信");
}

void MultiGameSync::OnGameStateRequestReceived(const ProductUserId& sender, const MultiGameStateRequestPacket&) {
    if (!IsHost()) return;
    _log.Info("状態同期リクエスト受信: {}", sender);
    MultiGameStateResponsePacket response;
    // The reporter flags are worked out for the player who asked, and the answer goes to that
    // player alone.
    CollectState(response, sender);
    EOSP2PManager::Instance()->SendPacket(sender, response);
    _log.Info("状態同期レスポンス送信: Power={}, Time={}ms, ReportedCount={}, ActiveCount={}",
              response.CanUsePowerCount, response.ElapsedRealMilliseconds, response.ReportedAnomalyIds.size(),
              response.ActiveAnomalyIds.size());
    // Sent after the response, one packet for each anomaly, in the same form that announces a
    // selection.
    ResendRoleDependentAnomalies(sender);
}

void MultiGameSync::ResendRoleDependentAnomalies(const ProductUserId& requester) {
    int count = 0;
    for (const OpenSelection& selection : OpenSelections()) {
        if (!selection.IsRoleDependent()) continue;
        MultiAnomalySelectPacket packet;
        packet.AnomalyId = selection.anomalyId;
        // The controller is present here, since IsRoleDependent is false without one. The selector
        // is too, as OpenSelections would otherwise have been empty.
        packet.RoleFlag = selection.controller->AssignedRole == AnomalyTargetRole::Guest;
        packet.IsInsertedFlag = AnomalySelector::Instance()->IsInsertedAnomaly(selection.controller->AnomalyId());
        EOSP2PManager::Instance()->SendPacket(requester, packet);
        ++count;
    }
    if (count > 0) _log.Info("RoleDependent 異常を個別再送: {}件", count);
}

void MultiGameSync::OnGameStateResponseReceived(const ProductUserId&, const MultiGameStateResponsePacket& packet) {
    _log.Info("状態同期レスポンス受信: Power={}, Time={}ms, ReportedCount={}", packet.CanUsePowerCount,
              packet.ElapsedRealMilliseconds, packet.ReportedAnomalyIds.size());
    // Responses carry no number to compare, so each one received is passed on.
    OnGameStateReceived.Raise(packet);
}

void MultiGameSync::SendHostRetire() {
    if (!IsHost()) return _log.Warning("ゲスト側からのホストリタイア通知は無視されます");
    Broadcast(MultiHostRetirePacket());
    // Sent at once, so that the notice does not sit in the queue while the host leaves.
    Flush();
    _log.Info("ホストリタイア通知を送信");
}

void MultiGameSync::OnHostRetirePacketReceived(const ProductUserId& sender, const MultiHostRetirePacket&) {
    _log.Info("ホストリタイア通知を受信: {}", sender);
    OnHostRetireReceived.Raise();
}

}  // namespace orvale
