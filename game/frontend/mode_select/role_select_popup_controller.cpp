/*
 * Takes the player from the choice of a role to the co-op home. Both buttons go through
 * EnterLobbyAsync, and a guest must then also pass ShouldRejectJoin. GoToMultiHomeAsync closes the
 * popup and changes the scene, or gives the lobby up if that does not come about. What a popup
 * achieved is read from the session and the lobby manager after it closes, not from the popup.
 */
#include "game/frontend/mode_select/role_select_popup_controller.h"

#include "framework/core/popups/popup_manager.h"
#include "framework/core/scenes/scene_manager.h"
#include "framework/online/lobby/eos_lobby_manager.h"
#include "framework/online/lobby/model/lobby_attributes.h"
#include "framework/presentation/controls/button_ex_func.h"
#include "game/accounts/memory/eos_session.h"
#include "game/accounts/screens/eos_login_popup_reception_data.h"
#include "game/common/game_log.h"

namespace orvale {
namespace {

constexpr GameLog Logger{"RoleSelectPopupController"};

Task<> ShowAndWait(const char* popup, std::shared_ptr<PopupReceptionDataBase> receptionData = {}) {
    return PopupManager::Instance()->ShowPopupAndWaitCloseAsync(popup, popup, {.isStretch = true},
                                                                std::move(receptionData));
}

Task<> ShowEosLoginPopup(bool isHost) {
    const auto receptionData = std::make_shared<EosLoginPopupReceptionData>();
    receptionData->isHost = isHost;
    return ShowAndWait("EosLoginPopup", receptionData);
}

}  // namespace

void RoleSelectPopupController::Setup() {
    ButtonExFunc::ObservePointerUpAddTo(_closeButton, [this] { ClosePopup(); }, this);
    ButtonExFunc::ObservePointerUpAddTo(_hostButton, [this] { OnMultiHostMode().Forget(); }, this);
    ButtonExFunc::ObservePointerUpAddTo(_guestButton, [this] { OnMultiGuestMode().Forget(); }, this);
}

Task<> RoleSelectPopupController::OnMultiHostMode() {
    if (co_await EnterLobbyAsync(true)) co_await GoToMultiHomeAsync("OnMultiHostMode");
}

Task<> RoleSelectPopupController::OnMultiGuestMode() {
    if (!co_await EnterLobbyAsync(false)) co_return;

    // EnterLobbyAsync gives true only when there is a manager, hence no null check here.
    const auto lobbies = EOSLobbyManager::Instance();
    // The guest is already inside when this is asked, because the attributes come from the
    // snapshot of the current lobby. A refused guest therefore has to leave it again, and the
    // popup stays open.
    if (ShouldRejectJoin(lobbies->CurrentSnapshot()->Attributes, lobbies->LocalUserId())) {
        Logger.Info("参加拒否: ゲーム進行中かつオリジナルメンバーではない");
        co_return lobbies->LeaveLobby().Forget();
    }
    co_await GoToMultiHomeAsync("OnMultiGuestMode");
}

Task<bool> RoleSelectPopupController::EnterLobbyAsync(bool isHost) {
    if (!EOSSession::IsLoggedIn()) co_await ShowEosLoginPopup(isHost);
    // Asked a second time because the login popup can close without a session.
    if (!EOSSession::IsLoggedIn()) co_return false;

    co_await ShowAndWait(isHost ? "EosCreateLobbyPopup" : "EosJoinLobbyPopup");
    const auto lobbies = EOSLobbyManager::Instance();
    co_return lobbies && lobbies->IsInLobby();
}

// The departure is passed as a callable, so that the popup closes only once _leaving runs it. If
// LeaveAsync gives false, the lobby's owner destroys it and anyone else leaves it.
Task<> RoleSelectPopupController::GoToMultiHomeAsync(std::string_view handlerName) {
    const auto leave = std::bind_front(&RoleSelectPopupController::CloseAndGoToMultiHomeAsync, this);
    if (!co_await _leaving.LeaveAsync(Logger, std::string(handlerName), leave)) co_return;

    // No screen here shows the room or leaves it, and a player who is in one cannot enter another.
    if (const auto lobbies = EOSLobbyManager::Instance()) {
        (lobbies->IsOwner() ? lobbies->DestroyLobby() : lobbies->LeaveLobby()).Forget();
    }
}

Task<> RoleSelectPopupController::CloseAndGoToMultiHomeAsync() {
    ClosePopup();
    co_await SceneManager::Instance().ChangeSceneAsync(SceneInfo::Kind::MultiHomeScene);
}

// A missing member list counts as empty and lets the player in, as does a game that has not
// started. With a started game and A and B on the list, A may come back, C is refused, and so is
// an invalid id.
bool RoleSelectPopupController::ShouldRejectJoin(const online::Attributes& lobbyAttributes,
                                                 const online::ProductUserId& localUserId) {
    using namespace LobbyAttributeReader;
    const std::string members = GetAttribute(lobbyAttributes, LobbyConstants::Attributes::OriginalMembers).value_or("");
    if (!GetBoolAttribute(lobbyAttributes, LobbyConstants::Attributes::GameStarted) || members.empty()) return false;
    return !localUserId.IsValid() || !LobbyAttributeParser::ContainsMember(members, localUserId);
}

}  // namespace orvale
