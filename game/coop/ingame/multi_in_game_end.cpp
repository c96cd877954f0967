/*
 * Ends a shift played by two and leads out of the scene. The end reaches a guest as a game end
 * message, a retirement of the host or attributes on the lobby; the handlers store the packet or
 * set flags, and EndAsync acts on them later. The host keeps the verdict from SendGameEnd, which
 * then feeds the closing message, the lobby attributes and its own result. EndAsync announces
 * before it releases the sync objects, since the announcement goes out through one of them, and
 * then leaves for the mode select, multi home or result scene.
 */
#include "engine/tasks/wait.h"
#include "framework/core/lifecycle/app_lifecycle_manager.h"
#include "framework/core/popups/popup_manager.h"
#include "framework/core/scenes/scene_manager.h"
#include "framework/core/scenes/transition.h"
#include "framework/core/state/game_manager.h"
#include "framework/core/text/value_text.h"
#include "framework/media/audio/audio_manager.h"
#include "framework/online/lobby/eos_lobby_manager.h"
#include "framework/online/lobby/model/lobby_constants.h"
#include "game/anomaly/context/in_game_context.h"
#include "game/anomaly/controllers/anomaly_controller_manager.h"
#include "game/anomaly/registry/anomaly_manager.h"
#include "game/common/game_log.h"
#include "game/coop/ingame/end_result_payload.h"
#include "game/coop/ingame/host_state.h"
#include "game/coop/ingame/multi_in_game_scene_entry.h"
#include "game/coop/lobby_ui/multi_player_language_util.h"
#include "game/ingame/hud/in_game_ui_manager.h"

namespace orvale {
namespace {

constexpr GameLog Logger{"MultiInGameSceneEntry"};

/// Long enough for the retirement to leave before the connections close.
constexpr float RetireFlushSeconds = 0.2f;

MultiGameSync::Verdict VerdictOf(const ResultSceneData& judged, float gameHours) {
    return {.isSuccess = judged.isSuccess,
            .isFalseReport = judged.isFalseReport,
            .falseReportCount = judged.falseReportCount,
            .gameTime = gameHours,
            .isAnomalyTimeLimit = judged.isAnomalyTimeLimit};
}

// The member is emptied before Dispose runs, so code reached from Dispose finds null there, and a
// second call does nothing.
template <class Sync>
void DisposeSync(std::shared_ptr<Sync>& sync) {
    if (const auto ended = std::exchange(sync, nullptr)) ended->Dispose();
}

}  // namespace

// The verdict is stored as well as sent, so that AnnounceEndAsync can send the same one again and
// need not judge anew after the clock has moved on.
void MultiInGameSceneEntry::SendGameEnd() {
    const MultiGameSync::Verdict verdict = VerdictOf(Judge(), TimeManager::Instance().GetGameHours(ShiftClock));
    _multGameSync->SendGameEnd(verdict, verdict.Reason());
    StoreVerdict(verdict);
}

void MultiInGameSceneEntry::StoreVerdict(const MultiGameSync::Verdict& verdict) {
    _endVerdict = verdict;
    _pendingEndResultPayload = BuildEndResultPayload(verdict, verdict.Reason());
}

// A later message replaces the earlier one whole, which is how the final lists take the place of
// the first packet. IsWaitingForFinalGameEnd looks for that replacement.
void MultiInGameSceneEntry::OnGameEndReceived(const MultiGameEndPacket& packet) {
    _receivedGameEndPacket = packet;
    _receivedGameEnd = true;
}

// Retires with `false`, which leads to the multi home scene. A message that comes when play is
// over changes nothing.
void MultiInGameSceneEntry::OnHostRetireReceived() {
    if (!IsPlaying()) return;
    Logger.Info("ホストリタイア通知受信、ゲストもリタイア扱いとする");
    _isDisconnectHandled = true;
    HideReconnectingPopup();
    if (const auto hud = InGameUIManager::Instance()) hud->ClosePauseMenu(true);
    Retire(false);
}

// Lets a guest learn of the end from the lobby once a disconnection has been noted. It acts one
// time at most: `_isLobbyEndHandled` stops the repeats that further member updates would bring,
// and a reason it does not know leaves that flag unset.
void MultiInGameSceneEntry::OnLobbyMembersUpdatedInGame(const LobbyMembers&) {
    const auto lobby = EOSLobbyManager::Instance();
    if (!IsPlaying() || !_isDisconnectHandled || _isLobbyEndHandled || !lobby || lobby->IsOwner()) return;
    const auto snapshot = lobby->CurrentSnapshot();
    if (!snapshot) return;
    const auto attribute = [&](std::string_view key) {
        const auto found = snapshot->Attributes.find(key);
        return found == snapshot->Attributes.end() ? std::string() : found->second;
    };
    const std::string reason = attribute(AttrEndReason);
    // WriteEndToLobby sets the reason and turns GameStarted off in one change, so a reason beside
    // a GameStarted that is still true is not taken as an end.
    if (reason.empty() || attribute(LobbyConstants::Attributes::GameStarted) == LobbyConstants::BoolValues::True)
        return;

    if (reason == EndReasonRetire) {
        _isLobbyEndHandled = true;
        Logger.Info("再接続中: ロビー属性からホストのリタイアを検知 → マルチホームへ");
        HandleHostRetireFromLobby();
    } else if (reason == EndReasonResult) {
        _isLobbyEndHandled = true;
        const std::string payload = attribute(AttrEndResult);
        Logger.Info("再接続中: ロビー属性からホストのゲーム終了を検知 → リザルトへ (payload={})", payload);
        HandleHostGameEndFromLobby(payload);
    }
}

void MultiInGameSceneEntry::HandleHostRetireFromLobby() {
    HideReconnectingPopup();
    _isDisconnectHandled = true;
    Retire(false);
}

// `isDisconnection` is read later: it keeps the host from announcing a retirement and from writing
// an end reason, and it sends EndAsync through LeaveByDisconnectionAsync.
void MultiInGameSceneEntry::Retire(bool isDisconnection) {
    _isDisconnectRetire = isDisconnection;
    if (const auto registry = AnomalyManager::Instance()) registry->SetReceptionClosed(true);
    InGameContext::Instance().IsRetire = true;
    GameManager::Instance().IsPlayEnd = true;
    GameManager::Instance().IsPlay = false;
}

// Does the work of OnGameEndReceived with the text from the lobby. The packet holds the verdict
// alone, so the result joins the host's verdict with the reports in the local registry.
void MultiInGameSceneEntry::HandleHostGameEndFromLobby(const std::string& payload) {
    HideReconnectingPopup();
    _isDisconnectHandled = true;
    _receivedGameEndPacket = ParseEndResultPayload(payload);
    _receivedGameEnd = true;
}

// True while a guest has a game end but not the final one. The time is added after the test: with
// a limit of 1 s and frames of 0.25 s, four calls give true and the fifth false.
bool MultiInGameSceneEntry::IsWaitingForFinalGameEnd(float deltaTime) {
    if (IsLocalHost() || InGameContext::Instance().IsRetire || !_receivedGameEndPacket ||
        _receivedGameEndPacket->IsFinalSnapshot || _finalSnapshotWaitElapsed >= FinalSnapshotWaitTimeoutSeconds) {
        return false;
    }
    _finalSnapshotWaitElapsed += deltaTime;
    return true;
}

Task<> MultiInGameSceneEntry::EndAsync() {
    AppLifecycleManager::SetEnableFocusPause(true);
    AppLifecycleManager::SetEnableBackgroundPause(true);
    // The final lists may hold what was filed after the first game end came, and the anomalies are still there to
    // file them with.
    if (_receivedGameEndPacket && _receivedGameEndPacket->IsFinalSnapshot) ApplyGameEndPacket(*_receivedGameEndPacket);
    co_await AnnounceEndAsync();
    ReleaseShift();
    WriteEndToLobby();
    const float gameHours = StopShift();

    if (InGameContext::Instance().IsRetire) {
        if (_isDisconnectRetire) co_return co_await LeaveByDisconnectionAsync();
        Transition::Instance()->SetFadeValue(1);
        co_await UnloadSiteAsync();
        co_await SceneManager::Instance().ChangeSceneAsync(SceneInfo::Kind::MultiHomeScene);
        co_return;
    }

    const auto result = std::make_shared<ResultSceneData>(BuildResult(gameHours));
    if (!result->isSuccess) co_await AnomalyControllerManager::Instance()->PlayFailureEffectAsync();
    Transition::Instance()->SetFadeValue(1);
    co_await UnloadSiteAsync();
    co_await SceneManager::Instance().ChangeSceneAsync(SceneInfo::Kind::MultiResultScene, result);
}

// A disconnection sends nothing, as does a shift that ended without a stored verdict. The other
// ends need the sync object alive, so this has to finish before ReleaseShift.
Task<> MultiInGameSceneEntry::AnnounceEndAsync() {
    if (!IsLocalHost() || !_multGameSync) co_return;
    if (InGameContext::Instance().IsRetire) {
        if (_isDisconnectRetire) co_return;
        _multGameSync->SendHostRetire();
        co_await Delay(RetireFlushSeconds);
    } else if (_endVerdict) {
        _multGameSync->SendGameEndFinal(*_endVerdict);
    }
}

// The subscriptions held under `this` come off before EndAsync waits on effects and scene changes,
// so a late peer or lobby event cannot reach the handlers by then.
void MultiInGameSceneEntry::ReleaseShift() {
    DisposeSync(_multAnomalySync);
    DisposeSync(_multPlayerSync);
    DisposeSync(_multGameSync);
    DisposeSync(_multCoopReportSync);
    if (const auto hud = InGameUIManager::Instance()) {
        hud->OnLocalPauseOpened.Unsubscribe(this);
        hud->OnLocalPauseClosed.Unsubscribe(this);
    }
    DisposeSync(_multPauseSync);
    if (const auto p2p = EOSP2PManager::Instance()) {
        p2p->Events().OnPeerDisconnected.Unsubscribe(this);
        p2p->Events().OnPeerConnected.Unsubscribe(this);
    }
    if (const auto lobby = EOSLobbyManager::Instance()) {
        lobby->Events().OnLobbyLeft.Unsubscribe(this);
        lobby->Events().OnMembersUpdated.Unsubscribe(this);
    }
}

// Only the owner of the lobby writes. GameStarted and OriginalMembers are reset in every case, but
// the reason differs: a plain retirement gives the retire reason, a disconnection none, and a
// judged end the result with its payload.
void MultiInGameSceneEntry::WriteEndToLobby() const {
    const auto lobby = EOSLobbyManager::Instance();
    if (!lobby || !lobby->IsOwner()) return;
    LobbyModifier::Changes changes;
    changes.attributes = {{LobbyConstants::Attributes::GameStarted, LobbyConstants::BoolValues::False},
                          {LobbyConstants::Attributes::OriginalMembers, ""}};
    if (InGameContext::Instance().IsRetire) {
        if (!_isDisconnectRetire) changes.attributes[AttrEndReason] = EndReasonRetire;
    } else if (!_pendingEndResultPayload.empty()) {
        changes.attributes[AttrEndReason] = EndReasonResult;
        changes.attributes[AttrEndResult] = _pendingEndResultPayload;
    }
    // Not awaited, so a slow lobby does not hold up the way to the next scene.
    lobby->ModifyLobby(changes).Forget();
}

// Takes the verdict from the first source there is: the host's packet, the verdict stored on this
// side, or a fresh judgement with the hours of the stopped clock. A guest with a packet thus shows
// the host's verdict even where its own would differ.
ResultSceneData MultiInGameSceneEntry::BuildResult(float gameHours) const {
    const Ref<AnomalyManager> registry = AnomalyManager::Instance();
    const MultiGameEndPacket* hostEnd = _receivedGameEndPacket ? &*_receivedGameEndPacket : nullptr;
    ResultSceneData result;
    if (hostEnd) {
        Logger.Info("ゲスト: ホストの判定を使用 IsSuccess={}, Reason={}", ToText(hostEnd->IsSuccess), hostEnd->Reason);
        result = {.isSuccess = hostEnd->IsSuccess,
                  .isFalseReport = hostEnd->IsFalseReport,
                  .gameTime = hostEnd->GameTime,
                  .falseReportCount = hostEnd->FalseReportCount};
    } else if (_endVerdict) {
        result = {.isSuccess = _endVerdict->isSuccess,
                  .isFalseReport = _endVerdict->isFalseReport,
                  .gameTime = _endVerdict->gameTime,
                  .falseReportCount = _endVerdict->falseReportCount};
    } else {
        result = Judge();
        result.gameTime = gameHours;
    }
    result.isAnomalyTimeLimit = InGameContext::Instance().IsAnomalyTimeLimit;

    RecordProgress(result);
    // A packet read from the lobby has this flag false, so its empty lists are not taken for a
    // shift without anomalies.
    const bool useHostLists = hostEnd && hostEnd->HasAuthoritativeSnapshot;
    if (useHostLists) {
        result.unresolvedAnomalys = HostState::BuildUnresolvedAnomalys(*hostEnd, EndAnomalyCountThreshold());
        result.reportedAnomalys = HostState::BuildReportedAnomalys(*hostEnd, result.myReportedAnomalys);
    } else {
        result.myReportedAnomalys = registry->GetMyReportedAnomalyDataList();
    }
    result.myReportedAnomalyCount = static_cast<int>(result.myReportedAnomalys.size());
    result.partnerUserName = ResolvePartnerUserName();
    result.partnerLanguageCode = ResolvePartnerLanguageCode();

    const std::string packetCounts =
        hostEnd
            ? fmt::format(" (packet未報告={}, packet報告済み={}, HasSnapshot={})", hostEnd->UnreportedAnomalyIds.size(),
                          hostEnd->ReportedAnomalyIds.size(), ToText(hostEnd->HasAuthoritativeSnapshot))
            : std::string(" (packet=null)");
    Logger.Info("リザルト構築: useHostSnapshot={}, 未報告={}, 報告済み={}, 自分報告={}{}", ToText(useHostLists),
                result.unresolvedAnomalys.size(), result.reportedAnomalys.size(), result.myReportedAnomalyCount,
                packetCounts);
    return result;
}

Task<> MultiInGameSceneEntry::LeaveByDisconnectionAsync() {
    // The shift stands still behind the popup that tells why, until the player has read it.
    const Ref<PopupManager> popups = PopupManager::Instance();
    co_await WaitWhile([popups] { return popups && popups->IsPopupShowing(std::string_view(LobbyDissolvedPopupKey)); },
                       DestroyToken());
    Transition::Instance()->SetFadeValue(1);
    co_await UnloadSiteAsync();
    // The owner takes the lobby down, while another member only leaves it. Neither is tried when
    // the player is no longer in a lobby.
    if (const Ref<EOSLobbyManager> lobby = EOSLobbyManager::Instance(); lobby && lobby->IsInLobby())
        co_await (lobby->IsOwner() ? lobby->DestroyLobby() : lobby->LeaveLobby());
    co_await SceneManager::Instance().ChangeSceneAsync(SceneInfo::Kind::ModeSelectScene);
}

// Gives the first member whose id is not the local one, which in a lobby of two is the partner.
// With no snapshot, or no one else in it, there is no member, and the name and language come out
// empty.
std::optional<LobbyMemberData> MultiInGameSceneEntry::ResolvePartnerMember() const {
    const auto lobby = EOSLobbyManager::Instance();
    const auto snapshot = lobby ? lobby->CurrentSnapshot() : nullptr;
    if (!snapshot) return std::nullopt;
    for (const LobbyMemberData& member : snapshot->Members) {
        if (member.ProductUserId != lobby->LocalUserId()) return member;
    }
    return std::nullopt;
}

std::string MultiInGameSceneEntry::ResolvePartnerUserName() const {
    const auto partner = ResolvePartnerMember();
    return partner ? partner->DisplayName : "";
}

std::string MultiInGameSceneEntry::ResolvePartnerLanguageCode() const {
    const auto partner = ResolvePartnerMember();
    if (!partner) return "";
    const auto found = partner->Attributes.find(MultiPlayerLanguageUtil::MemberAttrLanguage);
    return found == partner->Attributes.end() ? "" : found->second;
}

}  // namespace orvale
