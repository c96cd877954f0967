/*
 * Watches the lobby while the result is shown. OnPreparing subscribes and turns the liveness check
 * on, and OnDestroy undoes both. A lost lobby opens a popup whose closing leads to the mode
 * select, while a partner's leaving only brings the host a notice. `_isLobbyLeftHandled` links the
 * two: once a loss is handled, member updates are no longer announced.
 */
#include "game/coop/result/multi_result_scene_entry.h"

#include "engine/base/enum_names.h"
#include "framework/core/popups/popup_manager.h"
#include "framework/online/lobby/eos_lobby_manager.h"
#include "game/common/game_log.h"
#include "game/coop/lobby_ui/room_popups.h"
#include "game/effects/notice/notice_manager.h"
#include "game/effects/notice/situation_notice_data.h"

namespace orvale {
namespace {

constexpr GameLog Logger{"MultiResultSceneEntry"};

constexpr TextId ConnectionLostTextId = 35016_text;
constexpr TextId HostGoneTextId = 35017_text;
constexpr TextId PartnerGoneTextId = 35018_text;
constexpr TextId LeftRoomTextId = 35019_text;

TextId ExplainLoss(LobbyLeftReason reason) {
    // The liveness check gives up on a host before it forgets the lobby.
    if (const auto lobbies = EOSLobbyManager::Instance(); lobbies && lobbies->IsOwner()) return ConnectionLostTextId;
    // There is no default, so a compiler can warn of a reason that is not listed. The reasons that
    // break get the general text below.
    switch (reason) {
        case LobbyLeftReason::HostDestroyed:
        case LobbyLeftReason::HostVoluntarilyDestroyed:
        case LobbyLeftReason::HostDisconnected: return HostGoneTextId;
        case LobbyLeftReason::VoluntaryLeave:
        case LobbyLeftReason::Kicked:
        case LobbyLeftReason::LocalConnectionLost: break;
    }
    return LeftRoomTextId;
}

}  // namespace

SceneInfo::Kind MultiResultSceneEntry::FallbackScene() const {
    const auto lobbies = EOSLobbyManager::Instance();
    return lobbies && lobbies->IsInLobby() ? SceneInfo::Kind::MultiHomeScene : SceneInfo::Kind::ModeSelectScene;
}

void MultiResultSceneEntry::OnPreparing() {
    const auto lobbies = EOSLobbyManager::Instance();
    // Without a manager `_isWatching` stays false, and OnDestroy then leaves the liveness check
    // alone.
    if (!lobbies) return;
    lobbies->Events().OnLobbyLeft.Subscribe(this, &MultiResultSceneEntry::OnLobbyLeftInResult);
    lobbies->Events().OnMembersUpdated.Subscribe(this, &MultiResultSceneEntry::OnMembersUpdatedInResult);
    lobbies->EnableLivenessMonitoring(true);
    _isWatching = true;
}

void MultiResultSceneEntry::OnDestroy() {
    const auto lobbies = EOSLobbyManager::Instance();
    if (!lobbies || !_isWatching) return;
    lobbies->Events().Unsubscribe(this);
    lobbies->EnableLivenessMonitoring(false);
}

void MultiResultSceneEntry::OnLobbyLeftInResult(LobbyLeftReason reason) {
    // Only the first loss gets a popup: the exchange sets the flag and tells whether it was
    // already set.
    if (std::exchange(_isLobbyLeftHandled, true)) return;
    const auto data = std::make_shared<EosLobbyDissolvedPopupReceptionData>();
    data->localizeId = ExplainLoss(reason);
    // The popup may be closed after this scene is gone, so the callback holds a Ref and tests it
    // instead of relying on `this`.
    data->onClosed = [self = Ref<MultiResultSceneEntry>(this)] {
        if (self) self->GoToModeSelectAsync().Forget();
    };
    Logger.Info("ロビー喪失: {}", EnumName(reason));
    PopupManager::Instance()->ShowPopup(EosLobbyDissolvedPopupController::Name, LobbyPopupKey, {.isStretch = true},
                                        data);
}

void MultiResultSceneEntry::OnMembersUpdatedInResult(const LobbyMembers& members) {
    const auto lobbies = EOSLobbyManager::Instance();
    // A list of one is the host alone; an update that still has two members calls for no notice.
    if (_isLobbyLeftHandled || !lobbies || !lobbies->IsOwner() || members.size() > 1) return;
    const auto notice = std::make_shared<SituationNoticeReceptionData>();
    notice->localizeId = PartnerGoneTextId;
    NoticeManager::Instance()->ShowNotice("SituationNotice", notice);
}

Task<> MultiResultSceneEntry::GoToModeSelectAsync() {
    co_await _leaving.LeaveAsync(Logger, "OnLobbyLeftInResult", SceneInfo::Kind::ModeSelectScene);
}

}  // namespace orvale
