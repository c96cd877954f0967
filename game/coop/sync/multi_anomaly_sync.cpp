/*
 * Keeps two players agreed on which anomalies appear and how reports are judged, with the host as
 * the authority. After Setup, a task waits for a peer; the guest then sends its reported ids, and
 * the host merges them before it marks selection as ready. Each anomaly that the host selects goes
 * to the guest as a packet. A report by either player is judged in ProcessReportRequestLocally on
 * the host, and both sides pass the result through HandleReportResult, which answers the
 * reporter's waiting call or mirrors the outcome for the other player.
 */
#include "game/coop/sync/multi_anomaly_sync.h"

#include <functional>

#include <fmt/format.h>

#include "engine/scene/layers.h"
#include "engine/tasks/wait.h"
#include "framework/core/text/value_text.h"
#include "framework/online/lobby/eos_lobby_manager.h"
#include "game/anomaly/context/in_game_context.h"
#include "game/anomaly/controllers/anomaly_controller_manager.h"
#include "game/anomaly/tables/in_game_master_manager.h"
#include "game/coop/sync/coop_screen.h"
#include "game/effects/notice/notice_manager.h"
#include "game/effects/notice/situation_notice_data.h"
#include "game/ingame/hud/in_game_ui_manager.h"

namespace orvale {
namespace {

/// The start waits test their condition before each wait of this many scaled seconds, and add it up in single
/// precision until it reaches their limit: 100 waits for the connection, 51 for the guest's list.
constexpr float StartPollSeconds = 0.1f;
constexpr float ConnectionTimeout = 10;
constexpr float GuestReportedListTimeout = 5;
constexpr float ReportResultTimeout = 10;

/// The partner sees an outcome this long after the reporter's own presentation began.
constexpr float PseudoReportDelay = 2;
constexpr float PeerReportMaskSeconds = 1.5f;

constexpr TextId PeerReportSuccessNotice = 35023_text;
constexpr TextId PeerReportFailureNotice = 35024_text;

/// False once the waits have reached `timeout`, without a test after the last of them.
Task<bool> PollBeforeEachWait(std::function<bool()> condition, float timeout) {
    // A condition that already holds returns at once, without a delay. Callers count their own
    // destruction as a met condition, so that the polling ends early, and must test for it
    // afterwards.
    for (float elapsed = 0; elapsed < timeout; elapsed += StartPollSeconds) {
        if (condition()) co_return true;
        co_await Delay(StartPollSeconds);
    }
    co_return false;
}

size_t CountConnectedPeers() {
    const auto p2p = EOSP2PManager::Instance();
    return p2p ? p2p->GetConnectedPeers().size() : 0;
}

}  // namespace

Ref<MultiAnomalySync> MultiAnomalySync::Instance() {
    return InGameContext::Instance().MultiSync.As<MultiAnomalySync>();
}

void MultiAnomalySync::Setup(Ref<AnomalySelector> selector, Ref<AnomalyManager> manager) {
    _selector = std::move(selector);
    _manager = std::move(manager);
    InGameContext::Instance().MultiSync = this;
    InitializeP2PConnectionAsync().Forget();

    // Selections and results are taken from the host alone. The other packets may come from any
    // member, so the handlers that only make sense on the host test IsHost themselves.
    RegisterPacket(Sender::Host, &MultiAnomalySync::OnAnomalySelectReceived);
    RegisterPacket(Sender::Host, &MultiAnomalySync::OnReportResultReceived);
    RegisterPacket(Sender::AnyMember, &MultiAnomalySync::OnReportRequestReceived);
    RegisterPacket(Sender::AnyMember, &MultiAnomalySync::OnMultiLockAppliedReceived);
    RegisterPacket(Sender::AnyMember, &MultiAnomalySync::OnReportedListShareReceived);
    RegisterPacket(Sender::AnyMember, &MultiAnomalySync::OnAnomalyViewStartReceived);

    // Only the host subscribes. An anomaly that the guest is made to select therefore does not
    // come back as another broadcast.
    if (!IsHost() || !_selector) return _log.Info("ゲスト: ホストからの異常選出を待機");
    _selector->OnAnomalySelected.Subscribe(this, &MultiAnomalySync::OnHostAnomalySelected);
    _log.Info("ホスト: 異常選出コールバック登録");
}

void MultiAnomalySync::OnDispose() {
    // A caller that still waits for a verdict is answered with no result instead of being left to
    // its time-out.
    AbandonPendingReport();
    _judge = {};
    _peerLocks.clear();
}

Task<> MultiAnomalySync::InitializeP2PConnectionAsync() {
    const auto lobby = EOSLobbyManager::Instance();
    if (!IsP2PAvailable() || !lobby || !lobby->IsInLobby()) {
        // There is no partner to wait for, so both flags are set although no connection was
        // attempted.
        _isP2PConnected = _isHostSelectionReady = true;
        co_return _log.Info("P2P接続スキップ（マネージャー未初期化またはロビー外）");
    }

    EOSP2PManager::Instance()->ConnectToLobbyMembers(lobby->GetAllMemberIds());
    _log.Info("P2P接続開始: {}人のメンバー", lobby->GetMemberCount());
    const auto hasPeer = [this] { return IsDestroyed() || CountConnectedPeers() > 0; };
    // A peer that answers during the last wait is still met.
    const bool isConnected = co_await PollBeforeEachWait(hasPeer, ConnectionTimeout) || hasPeer();
    if (IsDestroyed()) co_return;
    // Selection may go on alone, but `_isP2PConnected` stays false, and so NotifyAnomalyViewStart
    // sends nothing.
    if (!isConnected) {
        _isHostSelectionReady = true;
        co_return _log.Warning("P2P接続タイムアウト（接続ピア数: {}）", 0);
    }

    _isP2PConnected = true;
    _log.Info("P2P接続確立: {}人のピア接続", CountConnectedPeers());
    // The two sides part here: the guest sends its list and is done, while the host holds
    // selection back until the list arrives or the wait runs out.
    if (!IsHost()) co_return SendLocalReportedList();
    co_await WaitGuestReportedListAsync();
}

Task<> MultiAnomalySync::WaitGuestReportedListAsync() {
    // The flag may already be set if the list came before this wait began; the first test then
    // passes without a delay.
    const auto isReceived = [this] { return IsDestroyed() || _guestReportedListReceived; };
    const bool hasArrived = co_await PollBeforeEachWait(isReceived, GuestReportedListTimeout);
    if (IsDestroyed()) co_return;
    // Set in either case, so a silent guest cannot block the shift. `hasArrived` only decides
    // which line is logged, and a list that comes later is still merged by its handler.
    _isHostSelectionReady = true;
    if (hasArrived) co_return _log.Info("ホスト: ゲスト報告済みリスト受信済み。異常選出を開始");
    _log.Warning("ホスト: ゲスト報告済みリスト受信タイムアウト。ホスト単独で異常選出を開始");
}

void MultiAnomalySync::SendLocalReportedList() {
    MultiReportedListSharePacket packet;
    // Without a selector the list goes out empty, and its arrival still ends the host's wait.
    if (_selector) packet.ReportedAnomalyIds.assign(_selector->ReportedIds().begin(), _selector->ReportedIds().end());
    Broadcast(packet);
    _log.Info("ゲスト: 報告済みリストを送信 件数={}", packet.ReportedAnomalyIds.size());
}

void MultiAnomalySync::OnReportedListShareReceived(const ProductUserId&, const MultiReportedListSharePacket& packet) {
    if (!IsHost()) return;
    if (_selector) _selector->IntersectReportedIds(packet.ReportedAnomalyIds);
    _guestReportedListReceived = _isHostSelectionReady = true;
    _log.Info("ホスト: ゲスト報告済みリスト受信・マージ 件数={}", packet.ReportedAnomalyIds.size());
}

void MultiAnomalySync::OnHostAnomalySelected(int64_t anomalyId, AnomalySelector::Role role) {
    const int id = static_cast<int>(anomalyId);
    MultiAnomalySelectPacket packet;
    packet.AnomalyId = anomalyId;
    // 1 only for the guest's role. The host's role and no role at all both give 0, and the
    // receiver tells them apart by asking whether the anomaly depends on a role.
    packet.RoleFlag = role == AnomalyTargetRole::Guest;
    packet.IsInsertedFlag = _selector->IsInsertedAnomaly(id);
    // The judge learns of the anomaly before the guest does, so a report of it cannot arrive
    // first.
    _judge.RegisterHostSelectedAnomaly(id);
    Broadcast(packet);
    _log.Info("ホスト: 異常選出を送信 AnomalyId={}, RoleFlag={}, IsInserted={}, HasRole={}", anomalyId, packet.RoleFlag,
              ToText(packet.IsInsertedFlag != 0), ToText(role.has_value()));
}

void MultiAnomalySync::OnAnomalySelectReceived(const ProductUserId&, const MultiAnomalySelectPacket& packet) {
    if (!_selector) return;
    const int id = static_cast<int>(packet.AnomalyId);
    AnomalySelector::Role role;
    // For an anomaly that does not depend on a role, `role` stays empty and the flag is ignored,
    // since a 0 would otherwise read as the host's role.
    if (const auto controllers = AnomalyControllerManager::Instance();
        controllers && controllers->IsRoleDependent(id)) {
        role = packet.RoleFlag ? AnomalyTargetRole::Guest : AnomalyTargetRole::Host;
    }
    // Marked before the selection is forced, so that the mark is already there when the selector
    // takes the anomaly up.
    if (packet.IsInsertedFlag) _selector->MarkAsInsertedAnomaly(id);
    _log.Info("ゲスト: 異常選出受信 AnomalyId={}, RoleFlag={}, IsInserted={}", packet.AnomalyId, packet.RoleFlag,
              ToText(packet.IsInsertedFlag != 0));
    _selector->ForceSelectAnomaly(packet.AnomalyId, false, role);
}

auto MultiAnomalySync::SendReportRequestAndWaitAsync(Vector2 worldPosition, int locationIndex, float hitRadius)
    -> Task<ReportResult> {
    if (_pendingReport) _log.Warning("既に報告リクエスト待機中。前の待機をキャンセル");
    // One request can wait at a time. The caller of an earlier one gets an empty result now.
    AbandonPendingReport();
    // The task must be taken before the request is processed: on the host the verdict can come
    // within the call below, and HandleReportResult then empties `_pendingReport`.
    const auto answer = _pendingReport.emplace().GetTask();

    const uint32_t mask = Layers::Mask(Layers::Find(BaseAnomalyController::ReportableLayer).value_or(-1));
    const AnomalyData* hit =
        _manager ? _manager->TryHitAnomaly(worldPosition, hitRadius, locationIndex, mask) : nullptr;
    MultiReportRequestPacket request;
    // 0 says that nothing was hit. The request is made all the same, so that the host judges a
    // miss too.
    request.ReportAnomalyId = hit ? hit->reportAnomalyId : 0;
    request.LocationIndex = locationIndex;
    if (IsHost()) {
        ProcessReportRequestLocally(LobbySession::LocalUserId(), request.ReportAnomalyId, locationIndex);
    } else {
        Broadcast(request);
        _log.Info("ゲスト: 報告リクエスト送信 reportAnomalyId={}, locIdx={}", request.ReportAnomalyId, locationIndex);
    }

    // The host's own report is usually answered by now, and then there is no wait. On a time-out,
    // abandoning the request completes `answer` with an empty result, so that it can be read
    // below. A newer call would have answered this one first, so the request abandoned here is
    // this call's own.
    if (!answer.IsDone() && !co_await WaitUntil([&] { return answer.IsDone(); }, ReportResultTimeout))
        AbandonPendingReport();
    co_return answer.Result();
}

void MultiAnomalySync::AbandonPendingReport() {
    // The member is emptied before the answer is given, so a caller that resumes at once and
    // starts a new report does not have it wiped.
    if (const auto pending = std::exchange(_pendingReport, std::nullopt)) pending->SetResult(std::nullopt);
}

void MultiAnomalySync::OnReportRequestReceived(const ProductUserId& sender, const MultiReportRequestPacket& packet) {
    if (!IsHost()) return;
    _log.Info("ホスト: 報告リクエスト受信 from={}, reportAnomalyId={}, locIdx={}", sender, packet.ReportAnomalyId,
              packet.LocationIndex);
    ProcessReportRequestLocally(sender, packet.ReportAnomalyId, packet.LocationIndex);
}

// Reports of both players meet here. The guest gets the result by packet and the host handles the
// same object directly, so both run the same steps on the same verdict.
void MultiAnomalySync::ProcessReportRequestLocally(const ProductUserId& reporterId, int claimedReportAnomalyId,
                                                   int locationIndex) {
    if (!_manager) return _log.Warning("ProcessReportRequestLocally: _manager が null");
    const MultiReportResultPacket result = _judge.Judge(*_manager, reporterId, claimedReportAnomalyId, locationIndex);
    Broadcast(result);
    HandleReportResult(result);
}

void MultiAnomalySync::OnReportResultReceived(const ProductUserId&, const MultiReportResultPacket& packet) {
    HandleReportResult(packet);
}

void MultiAnomalySync::HandleReportResult(const MultiReportResultPacket& result) {
    if (IsDestroyed()) return;
    // An empty id belongs to nobody. Without the first test, an empty reporter id would match a
    // local id that is empty as well.
    const bool isMine = !result.ReporterIdString.empty() && result.ReporterIdString == LobbySession::LocalUserId().text;
    _log.Info("結果処理: ReportAnomalyId={}, IsSuccess={}, ApplyPower={}, IsMyReport={}", result.ReportAnomalyId,
              ToText(result.IsSuccess), ToText(result.ApplyPower), ToText(isMine));

    if (isMine) {
        // The report is marked as this player's before the waiting call is answered, so the caller
        // finds the mark in place when it resumes.
        if (result.IsSuccess && _manager) _manager->MarkMyReportedAnomaly(result.ReportAnomalyId);
        if (const auto pending = std::exchange(_pendingReport, std::nullopt)) pending->SetResult(result);
    } else {
        // A success without ApplyPower is not marked as the partner's report, though it is still
        // mirrored below.
        if (result.IsSuccess && result.ApplyPower && _manager)
            _manager->MarkForeignReportedAnomaly(result.ReportAnomalyId);
        MirrorPeerReportAsync(result).Forget();
    }
    // Raised for either player's result. For the partner's it comes before the mirrored effects,
    // which wait two seconds and are not awaited here.
    OnReportResultHandled.Raise(result);
}

// `result` is taken by value, because the caller's object may be gone by the time the delay ends.
Task<> MultiAnomalySync::MirrorPeerReportAsync(MultiReportResultPacket result) {
    co_await Delay(PseudoReportDelay);
    if (IsDestroyed()) co_return;

    // The host alone applies the power for the partner's report; on the guest this step is left
    // out.
    if (IsHost() && result.ApplyPower) ApplySpectatorPower(result.IsSuccess);
    if (result.IsSuccess && _manager) _manager->PseudoReport(result.ReportAnomalyId, result.MillisecondToReport);
    ShowPeerReportNotice(result.IsSuccess ? PeerReportSuccessNotice : PeerReportFailureNotice, result.LocationIndex);
    // The notice above tells of a failure too, but the mask is for a success only, and for a scene
    // that has a co-op screen.
    if (const auto screen = ICoopScreen::Find(); screen && result.IsSuccess)
        screen->ActivateReportMask(result.LocationIndex, PeerReportMaskSeconds);
}

// A correct report goes through the HUD's success path, a false one uses 1 power. The event is
// raised even without a HUD.
void MultiAnomalySync::ApplySpectatorPower(bool isSuccess) {
    if (const auto hud = InGameUIManager::Instance()) {
        if (isSuccess) {
            hud->OnReportSuccess();
        } else {
            hud->UsePower(1);
        }
    }
    OnHostAuthoritativePowerChanged.Raise();
}

void MultiAnomalySync::ShowPeerReportNotice(TextId textId, int locationIndex) {
    const auto notices = NoticeManager::Instance();
    if (!notices) return;
    const auto& master = InGameMasterManager::Instance();
    // The name is empty when the location table is not loaded, and the fallback below then applies
    // as well: index 7 is shown as "CAM 7".
    std::string name = master.CameraLocationMaster ? master.GetLocationName(locationIndex, false) : std::string();
    // A number that the site lacks still names a camera.
    if (name.empty()) name = fmt::format("CAM {}", locationIndex);

    auto notice = std::make_shared<SituationNoticeReceptionData>();
    notice->localizeId = textId;
    notice->replacements["%_location_name_%"] = std::move(name);
    notices->ShowNotice("SituationInGameNotice", std::move(notice));
}

void MultiAnomalySync::NotifyAnomalyViewStart(int reportAnomalyId) {
    // The host has nobody to tell, as the notice is meant for the host's own controllers.
    if (IsHost() || IsDestroyed() || !_isP2PConnected) return;
    MultiAnomalyViewStartPacket packet;
    packet.ReportAnomalyId = reportAnomalyId;
    Broadcast(packet);
    _log.Info("ゲスト: 異常の閲覧をホストへ通知 reportAnomalyId={}", reportAnomalyId);
}

void MultiAnomalySync::OnAnomalyViewStartReceived(const ProductUserId&, const MultiAnomalyViewStartPacket& packet) {
    const auto controllers = AnomalyControllerManager::Instance();
    if (!IsHost() || !controllers) return;
    // The id comes from the partner and may have no controller here; it is then ignored.
    if (const auto controller = controllers->GetControllerByReportAnomalyId(packet.ReportAnomalyId))
        controller->MarkViewStartForHostTimeLimit();
}

void MultiAnomalySync::BroadcastMultiLockApplied(int reportAnomalyId) {
    MultiMultiLockAppliedPacket packet;
    packet.ReportAnomalyId = reportAnomalyId;
    Broadcast(packet);
    _log.Info("ロック適用通知を送信: ReportAnomalyId={}", reportAnomalyId);
}

void MultiAnomalySync::OnMultiLockAppliedReceived(const ProductUserId&, const MultiMultiLockAppliedPacket& packet) {
    // Either side records the partner's lock, so there is no host test. The ids are dropped in
    // OnDispose.
    _peerLocks.insert(packet.ReportAnomalyId);
    _log.Info("ロック適用受信: ReportAnomalyId={}", packet.ReportAnomalyId);
}

}  // namespace orvale
