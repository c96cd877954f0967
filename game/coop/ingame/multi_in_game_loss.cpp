/*
 * Handles the loss of the partner during a shift and the partner's return. A loss is raised by a
 * confirmed P2P drop, by a long silence of packets or by leaving the lobby, and
 * _isDisconnectHandled then stays true while it is being dealt with. Polling loops on the host or
 * guest wait for the link, and WaitAndResetThenSyncState clears the loss once the link has held
 * steady; otherwise GiveUpPartner retires the shift. Each loop has its own running flag, so
 * repeated events do not start it twice.
 */
#include "engine/base/finally.h"
#include "engine/tasks/wait.h"
#include "engine/time/time.h"
#include "framework/core/popups/popup_manager.h"
#include "framework/online/lobby/eos_lobby_manager.h"
#include "game/anomaly/context/in_game_context.h"
#include "game/common/game_log.h"
#include "game/coop/hud/multi_ui_controller.h"
#include "game/coop/ingame/multi_in_game_scene_entry.h"
#include "game/coop/lobby_ui/room_popups.h"
#include "game/effects/notice/notice_manager.h"
#include "game/effects/notice/situation_notice_data.h"
#include "game/ingame/hud/in_game_ui_manager.h"
#include "game/widgets/popups/connecting_popup_controller.h"

namespace orvale {
namespace {

constexpr GameLog Logger{"MultiInGameSceneEntry"};

constexpr float DropConfirmationSeconds = 0.5f;
constexpr float WatchPollSeconds = 0.5f;
constexpr float LobbyPollSeconds = 1;
constexpr float StablePollSeconds = 0.1f;
constexpr float StableSeconds = 3;
// If no answer comes, the requests take about 17 s in all: three waits of 5 s and two pauses of 1
// s between them.
constexpr int StateRequestAttempts = 3;
constexpr float StateResponseTimeout = 5;
constexpr float StateRequestRetryDelay = 1;
constexpr float FocusReturnDelay = 0.5f;
/// How long a returning player waits for the partner's link, then for any peer, before asking for the state anyway.
constexpr float ReentrySyncSeconds = 15;
constexpr float ReentryPeerSeconds = 10;

constexpr int LobbyLeftNoticeId = 35016;
constexpr int HostGaveUpId = 35016;
constexpr int PartnerLostForGoodId = 35017;
constexpr int GuestDroppedId = 35018;
constexpr int HostDroppedId = 35019;
constexpr int GuestBackId = 35020;
constexpr int HostBackId = 35021;

constexpr const char* SituationNoticeKey = "SituationInGameNotice";

bool IsRetired() {
    return InGameContext::Instance().IsRetire;
}

/// The host has ended the lobby, as the guest is told.
bool IsEndedByHost(LobbyLeftReason reason) {
    using enum LobbyLeftReason;
    return reason == HostDestroyed || reason == HostVoluntarilyDestroyed || reason == HostDisconnected;
}

void ShowSituationNotice(int localizeId, std::function<void()> onClosed) {
    const auto notices = NoticeManager::Instance();
    if (!notices) return Logger.Warning("通知を表示できません: {}", localizeId);
    auto data = std::make_shared<SituationNoticeReceptionData>();
    data->localizeId = TextId{localizeId};
    data->onClosed = std::move(onClosed);
    notices->ShowNotice(SituationNoticeKey, std::move(data));
}

}  // namespace

void MultiInGameSceneEntry::OnPeerDisconnected(const ProductUserId& peer) {
    ConfirmPeerDisconnectedAsync(peer).Forget();
}

// Takes the peer by value because the event's reference may be gone after the delay. The state is
// tested again after waiting, since another path may have handled the loss or play may have ended
// meanwhile.
Task<> MultiInGameSceneEntry::ConfirmPeerDisconnectedAsync(ProductUserId peer) {
    if (!IsPlaying() || _isDisconnectHandled) co_return;
    if (_reconnectionGraceTimer > 0) co_return Logger.Warning("再接続ガード中のP2P切断を無視: {}", peer);
    if (_peerDisconnectGraceTimer > 0) co_return Logger.Warning("入場直後ガード中のP2P切断を無視: {}", peer);

    co_await Delay(DropConfirmationSeconds, DestroyToken());
    if (_isDisconnectHandled || !IsPlaying()) co_return;
    // A drop that mended itself while we waited is no loss, and its reconnection has already been raised.
    if (IsAnyPeerConnected()) co_return Logger.Info("P2P切断は確認待ちの間に回復: {}", peer);

    // Set before the loss begins, because the watch loops started below run only while this flag
    // is true and would otherwise end at their first test.
    _isDisconnectHandled = true;
    if (IsLocalHost()) {
        Logger.Info("ゲスト切れ（ホスト）: {}", peer);
        BeginHostLoss();
    } else {
        Logger.Info("ゲスト切れ（ゲスト）: {}", peer);
        BeginGuestLoss(false);
    }
}

void MultiInGameSceneEntry::BeginHostLoss() {
    if (_multAnomalySync) _multAnomalySync->AbandonPendingReport();
    if (_multPlayerSync) _multPlayerSync->ResetPeerLocation();
    if (const auto coopHud = MultiUIController::Instance()) coopHud->OnPeerDisconnectedUI();
    ShowDisconnectNotice(GuestDroppedId);
    WatchHostGuestLossThenDissolve().Forget();
}

void MultiInGameSceneEntry::BeginGuestLoss(bool isSilence) {
    // Remembered because after mere silence the P2P link may still count as connected. Recovery
    // then waits for a new packet in CheckPeerSilence instead of trusting the peer list.
    _guestSilenceTriggeredDisconnect = isSilence;
    if (_multAnomalySync) _multAnomalySync->AbandonPendingReport();
    ShowDisconnectNotice(HostDroppedId);
    ShowReconnectingPopup();
    PollLobbyEndWhileReconnecting().Forget();
    WatchGuestReconnectFailureThenDissolve().Forget();
}

// Measures how long no packet has come from the partner, using the receive tick as the sign of
// life. It runs during a pause too, so a paused partner must keep sending to count as present.
void MultiInGameSceneEntry::CheckPeerSilence(float deltaTime) {
    if (!_multGameSync || !_multPlayerSync) return;
    const float now = Time::RealSinceStart();
    // The clock is read and stored before the early returns, so time spent in them does not build
    // up into a false gap. The start value of -1 means not yet measured: a first reading of 120 s
    // would give a gap of 121 s, which wasMeasured rules out.
    const float gap = now - _lastRealtimeSinceStartup;
    const bool wasMeasured = _lastRealtimeSinceStartup >= 0;
    _lastRealtimeSinceStartup = now;

    if (const uint32_t tick = _multPlayerSync->PeerReceiveTick(); tick != _lastSeenPeerReceiveTick) {
        _lastSeenPeerReceiveTick = tick;
        _hasReceivedPeerPacket = true;
        _peerSilenceTimer = 0;
        // While a reset is already running the silence flag is left set, so a later packet can try
        // again if that reset gives up.
        if (!IsLocalHost() && _guestSilenceTriggeredDisconnect && _isDisconnectHandled && !_isResettingAfterReconnect) {
            _guestSilenceTriggeredDisconnect = false;
            Logger.Info("ゲスト: 無受信からのホスト受信再開を検知、再接続復帰を開始");
            WaitAndResetThenSyncState().Forget();
        }
        return;
    }
    // Silence does not count until a first packet has arrived, so a partner who is still loading
    // is not taken for lost.
    if (!_hasReceivedPeerPacket || _isDisconnectHandled || IsRetired() || _reconnectionGraceTimer > 0) return;

    constexpr float SilenceAfterResume = HostGuestLossGraceSeconds - PostResumeGraceSeconds;
    // After a long gap in real time, such as a suspended app, the full grace would be too long a
    // wait. Moving the timer up to the grace minus PostResumeGraceSeconds leaves about
    // PostResumeGraceSeconds for a packet to arrive. A timer already further on is not moved back.
    if (gap > ResumeGapThreshold && wasMeasured && _peerSilenceTimer < SilenceAfterResume) {
        _peerSilenceTimer = SilenceAfterResume;
        Logger.Info("復帰検知: 相手生存を {}s 以内に確認できなければ消失確定へ早送り", PostResumeGraceSeconds);
    }
    if ((_peerSilenceTimer += deltaTime) < HostGuestLossGraceSeconds) return;

    _isDisconnectHandled = true;
    // The host gives up at once because its whole grace has just passed in silence. The guest
    // still gets a reconnect phase with its own timeout.
    if (IsLocalHost()) {
        Logger.Info("ホスト: ゲストパケット無受信が {}s 継続、セッション解散", HostGuestLossGraceSeconds);
        GiveUpPartner(PartnerLostForGoodId);
    } else {
        Logger.Info("ゲスト: ホストパケット無受信が {}s 継続、再接続フローへ移行", HostGuestLossGraceSeconds);
        BeginGuestLoss(true);
    }
}

void MultiInGameSceneEntry::OnLobbyLeftInGame(LobbyLeftReason reason) {
    if (!IsPlaying()) return;
    // Ownership is read from the lobby and may already be gone once the lobby has been left, so
    // the role noted at the start counts as well.
    const bool isHost = IsLocalHost() || _isHostAtStart;
    // During a loss already being handled, one case still passes: a guest learning that the host
    // has ended the lobby. That makes further waiting pointless.
    if (_isDisconnectHandled && (isHost || !IsEndedByHost(reason))) return;
    if (_reconnectionGraceTimer > 0)
        return Logger.Warning("再接続ガード中のOnLobbyLeft通知を無視: reason={}", EnumName(reason));

    if (isHost) {
        _isDisconnectHandled = true;
        Logger.Info("ホスト切れ（ホスト）: reason={}", EnumName(reason));
        // Without its notice the shift would never learn that it has nobody left to play with.
        const auto retire = [entry = Ref<MultiInGameSceneEntry>(this)] {
            if (entry) entry->RetireByDisconnect();
        };
        if (!ShowDisconnectNotice(LobbyLeftNoticeId, retire)) RetireByDisconnect();
        return;
    }
    // The reason is tested first, so another kind of leaving does not use up the flag. Once
    // raised, the flag also ends WatchGuestReconnectFailureThenDissolve.
    if (!IsEndedByHost(reason) || std::exchange(_isLobbyDissolvedHandled, true)) return;
    _isDisconnectHandled = true;
    Logger.Info("ホスト切れ（ゲスト）: reason={}", EnumName(reason));
    GiveUpPartner(PartnerLostForGoodId);
}

void MultiInGameSceneEntry::OnPeerReconnected(const ProductUserId& peer) {
    if (!IsPlaying() || !_isDisconnectHandled) return;
    Logger.Info("ピア再接続検知: {}（安定化待機を開始）", peer);
    WaitAndResetThenSyncState().Forget();
}

void MultiInGameSceneEntry::OnFocus(bool hasFocus) {
    // Only a guest asks for the state again, since the host is the one that answers. During a
    // handled loss the reconnect path makes this request itself.
    if (!hasFocus || !IsPlaying() || IsLocalHost() || _isDisconnectHandled || _isSyncingAfterFocusReturn) return;
    Logger.Info("ゲスト: フォーカス復帰を検知、状態同期を開始");
    SyncStateAfterFocusReturn().Forget();
}

Task<> MultiInGameSceneEntry::SyncStateAfterFocusReturn() {
    _isSyncingAfterFocusReturn = true;
    const Finally done([this] { _isSyncingAfterFocusReturn = false; });
    co_await Delay(FocusReturnDelay, DestroyToken());
    if (IsPlaying() && !_isDisconnectHandled) co_await SendGameStateRequestWithRetry();
}

Task<> MultiInGameSceneEntry::WatchHostGuestLossThenDissolve() {
    if (std::exchange(_isHostGuestLossWatching, true)) co_return;
    const Finally done([this] { _isHostGuestLossWatching = false; });
    // Only the time without a guest counts; while one is there, it is confirmed or found wanting.
    for (float elapsed = 0; IsPlaying() && _isDisconnectHandled && !IsRetired();) {
        const bool isGuestThere = IsAnyPeerConnected();
        if (isGuestThere) WaitAndResetThenSyncState().Forget();
        co_await Delay(WatchPollSeconds, DestroyToken());
        // The time is not reset when a guest appears briefly. Away for 2 s, back for 1 s and away
        // for 1 s again gives 3 s, because polls with a guest connected skip the addition.
        if (isGuestThere || (elapsed += WatchPollSeconds) < HostGuestLossGraceSeconds) continue;
        if (!IsPlaying() || IsRetired()) co_return;
        Logger.Info("ホスト: ゲスト復帰グレース超過、セッション解散");
        co_return GiveUpPartner(PartnerLostForGoodId);
    }
}

// Unlike the host's watch, this one counts connected polls too, so the link must have proved
// steady before GuestReconnectFailureTimeoutSeconds is up. A successful reset clears
// _isDisconnectHandled, and the loop ends.
Task<> MultiInGameSceneEntry::WatchGuestReconnectFailureThenDissolve() {
    if (std::exchange(_isGuestReconnectWatching, true)) co_return;
    const Finally done([this] { _isGuestReconnectWatching = false; });
    const auto isStillLost = [this] {
        return IsPlaying() && !IsRetired() && !_isLobbyDissolvedHandled && !_isLobbyEndHandled && _isDisconnectHandled;
    };
    for (float elapsed = 0; isStillLost(); elapsed += WatchPollSeconds) {
        if (elapsed >= GuestReconnectFailureTimeoutSeconds) {
            Logger.Info("ゲスト: 再接続タイムアウト、セッション継続不能としてモード選択へ");
            co_return GiveUpPartner(HostGaveUpId);
        }
        // A host that went silent is still connected: only its packets can show that it is back.
        if (!_guestSilenceTriggeredDisconnect && IsAnyPeerConnected()) WaitAndResetThenSyncState().Forget();
        co_await Delay(WatchPollSeconds, DestroyToken());
    }
}

Task<> MultiInGameSceneEntry::PollLobbyEndWhileReconnecting() {
    if (std::exchange(_isPollingLobbyEnd, true)) co_return;
    const Finally done([this] { _isPollingLobbyEnd = false; });
    while (IsPlaying() && _isDisconnectHandled && !_isLobbyEndHandled) {
        // Refreshing the members each second lets a guest notice a change in the lobby while the
        // P2P link is down. The answer is not handled here; the loop just ends once
        // _isLobbyEndHandled is set.
        if (const auto lobby = EOSLobbyManager::Instance(); lobby && lobby->IsInLobby() && !lobby->IsOwner())
            lobby->RefreshMembers();
        co_await Delay(LobbyPollSeconds, DestroyToken());
    }
}

// Confirms that the link is back and then ends the loss. The watch loops call this on each poll
// with a peer connected, and the flag turns those repeats away.
Task<> MultiInGameSceneEntry::WaitAndResetThenSyncState() {
    if (std::exchange(_isResettingAfterReconnect, true)) co_return;
    const Finally done([this] { _isResettingAfterReconnect = false; });
    for (float stable = 0, overall = 0; stable < StableSeconds; overall += StablePollSeconds) {
        if (!IsPlaying()) co_return;
        if (overall >= StabilizeOverallTimeout) {
            co_return Logger.Warning(
                "再接続: P2P安定確認が上限時間に到達したため確定処理を打ち切り（再接続待機は継続）");
        }
        // One missed poll starts the count again: 2.9 s of connection followed by a miss goes back
        // to 0. The overall time keeps running, so a flickering link reaches the upper limit; the
        // loss then stays open and the watch loops may try again.
        stable = IsAnyPeerConnected() ? stable + StablePollSeconds : 0;
        co_await Delay(StablePollSeconds, DestroyToken());
    }
    if (!IsPlaying()) co_return;

    Logger.Info("P2P安定確認、再接続処理を実行");
    const bool isHost = IsLocalHost();
    if (!isHost) HideReconnectingPopup();
    _isDisconnectHandled = false;
    // Cleared so that a later loss in the same shift can show its notice again.
    _isDisconnectPopupShown = false;
    _guestSilenceTriggeredDisconnect = false;
    if (_multPlayerSync) _multPlayerSync->SetPeerLocationToDefault();
    ShowRecoveryNotice(isHost ? GuestBackId : HostBackId);
    if (!isHost) {
        Logger.Info("再接続: ゲスト側の状態同期を開始");
        // _isResettingAfterReconnect stays true until these requests finish, so a new reset asked
        // for in that time is dropped and has to be asked for again.
        co_return co_await SendGameStateRequestWithRetry();
    }
    const auto hud = InGameUIManager::Instance();
    if (!_multPauseSync || !hud) co_return;
    // A pause message sent while the link was down may have been lost, so the host states its
    // present menu state either way.
    if (hud->IsPauseMenuOpen()) {
        _multPauseSync->SendPauseOpen();
    } else {
        _multPauseSync->SendPauseClose();
    }
}

Task<> MultiInGameSceneEntry::SendGameStateRequestWithRetry() {
    for (int attempt = 1; attempt <= StateRequestAttempts; ++attempt) {
        if (!_multGameSync) co_return;
        Logger.Info("再接続: 状態同期リクエスト送信 (試行 {}/{})", attempt, StateRequestAttempts);
        // Cleared before sending, so a response to an earlier request cannot pass for the answer
        // to this one.
        _receivedGameState = false;
        _multGameSync->SendGameStateRequest();
        if (co_await WaitUntil([this] { return _receivedGameState; }, StateResponseTimeout, DestroyToken()))
            co_return Logger.Info("再接続: 状態同期レスポンス受信成功");
        Logger.Warning("再接続: 状態同期レスポンスタイムアウト (試行 {}/{})", attempt, StateRequestAttempts);
        if (attempt < StateRequestAttempts) co_await Delay(StateRequestRetryDelay, DestroyToken());
    }
    Logger.Warning("再接続: 状態同期リクエスト全試行失敗（ゲーム進行を継続します）");
}

Task<> MultiInGameSceneEntry::WaitForP2PConnectionAndSyncState() {
    // Having no anomaly sync counts as settled, since there is then nothing to wait for.
    const auto isSettled = [this] { return !_multAnomalySync || _multAnomalySync->IsP2PConnected(); };
    if (!isSettled()) co_await WaitUntil(isSettled, ReentrySyncSeconds, DestroyToken());
    if (_multAnomalySync && _multAnomalySync->IsP2PConnected())
        Logger.Info("再接続: MultiAnomalySyncのP2P接続確立を確認");
    co_await WaitAndRequestGameState();
}

Task<> MultiInGameSceneEntry::WaitAndRequestGameState() {
    if (!_multGameSync) co_return;
    if (!IsAnyPeerConnected()) co_await WaitUntil(&IsAnyPeerConnected, ReentryPeerSeconds, DestroyToken());
    if (const auto p2p = EOSP2PManager::Instance(); p2p && !p2p->GetConnectedPeers().empty()) {
        Logger.Info("再接続: P2P接続確立 (接続ピア数: {})", p2p->GetConnectedPeers().size());
    } else {
        Logger.Warning("再接続: P2P接続タイムアウト（接続ピア数: {}）", 0);
    }
    // Sent even when no peer was found in time. A returning player has by then waited up to 25 s,
    // 15 for the sync link and 10 for any peer.
    co_await SendGameStateRequestWithRetry();
}

Task<> MultiInGameSceneEntry::RequestInitialStateAsync() {
    Logger.Info("ゲスト: プレイ開始時にホストの状態を確認");
    co_await WaitAndRequestGameState();
}

// Shows at most one notice per loss and returns false if one was already shown or the shift is
// retired. In that case onClosed will not run, so a caller that depends on it must act itself, as
// OnLobbyLeftInGame does.
bool MultiInGameSceneEntry::ShowDisconnectNotice(int localizeId, std::function<void()> onClosed) {
    if (_isDisconnectPopupShown || IsRetired()) return false;
    _isDisconnectPopupShown = true;
    ShowSituationNotice(localizeId, std::move(onClosed));
    return true;
}

void MultiInGameSceneEntry::ShowRecoveryNotice(int localizeId) const {
    ShowSituationNotice(localizeId, {});
}

void MultiInGameSceneEntry::ShowReconnectingPopup() const {
    if (IsRetired()) return;
    PopupManager::Instance()->ShowPopup(
        ConnectingPopupController::MouldName, ReconnectingPopupKey, {.isStretch = true},
        std::make_shared<ConnectingPopupReceptionData>(ConnectingPopupType::Reconnecting));
}

void MultiInGameSceneEntry::HideReconnectingPopup() const {
    const auto popups = PopupManager::Instance();
    if (popups && popups->IsPopupShowing(std::string_view(ReconnectingPopupKey)))
        popups->HidePopup(std::string_view(ReconnectingPopupKey));
}

void MultiInGameSceneEntry::ShowLobbyDissolvedPopup(int localizeId) {
    auto data = std::make_shared<EosLobbyDissolvedPopupReceptionData>();
    data->localizeId = TextId{localizeId};
    PopupManager::Instance()->ShowPopup(EosLobbyDissolvedPopupController::Name, LobbyDissolvedPopupKey,
                                        {.isStretch = true}, std::move(data));
}

void MultiInGameSceneEntry::GiveUpPartner(int localizeId) {
    // Repeated here because a silent guest or an ended lobby can lead here without BeginHostLoss
    // or BeginGuestLoss having run.
    if (_multAnomalySync) _multAnomalySync->AbandonPendingReport();
    HideReconnectingPopup();
    ShowLobbyDissolvedPopup(localizeId);
    RetireByDisconnect();
}

void MultiInGameSceneEntry::RetireByDisconnect() {
    Retire(true);
}

}  // namespace orvale
