/*
 * Fills one seat of the room and lets the lobby's owner begin to remove its member. Show stores
 * the two ids first, because IsHost compares them, and then decides which parts of the seat are
 * visible. A press on the kick button leads to ShowKickPopup, which checks ownership and target
 * anew before it opens the popup that asks.
 */
#include "game/coop/lobby_ui/multi_lobby_participate_user_data.h"

#include "framework/core/objects/scene_object_ex.h"
#include "framework/core/popups/popup_manager.h"
#include "framework/core/text/value_text.h"
#include "framework/online/lobby/eos_lobby_manager.h"
#include "framework/presentation/controls/button_ex_func.h"
#include "game/common/game_log.h"
#include "game/coop/lobby_ui/room_popups.h"

namespace orvale {
namespace {

constexpr GameLog Logger{"LobbyParticipateUserData", "CadwenFrameworkInfo"};

bool OwnsLobby() {
    const auto lobbies = EOSLobbyManager::Instance();
    return lobbies && lobbies->IsOwner();
}

}  // namespace

void MultiLobbyParticipateUserData::Show(const online::ProductUserId& userId, const online::ProductUserId& hostUserId,
                                         std::string name) {
    SetActiveSafe(Owner(), true);
    // The exchange returns the old flag, so only the first Show subscribes; a second subscription
    // would open the popup twice for one press.
    if (!std::exchange(_isKickBound, true)) {
        ButtonExFunc::ObservePointerUpAddTo(_kickButton, [this] { ShowKickPopup(); }, this);
    }
    _userId = userId;
    _hostUserId = hostUserId;
    _userNameTextController->SetLiteralText(std::move(name));
    SetActiveSafe(_kickButton, _userId.IsValid() && OwnsLobby() && !IsHost());
    // IsHost wants a valid id before it compares, so two blank ids, though equal, do not mark a
    // seat as the host's.
    SetActiveSafe(_hostMarkObject, IsHost());
    SetActiveSafe(_emptyObject, !_userId.IsValid());
}

void MultiLobbyParticipateUserData::ShowKickPopup() const {
    Logger.Info("ShowKickPopup called - LocalIsOwner: {}, TargetIsHost: {}, TargetUserId: {}, HostUserId: {}",
                ToText(OwnsLobby()), ToText(IsHost()), _userId.text, _hostUserId.text);
    if (!OwnsLobby()) return Logger.Info("Blocked: Local user is not owner");
    if (IsHost()) return Logger.Info("Blocked: Target is host");

    // OwnsLobby has just been true, so there is an instance. The member may be gone since the seat
    // was drawn; the popup then still opens, under "Unknown".
    const auto member = EOSLobbyManager::Instance()->FindMember(_userId);
    const auto data = std::make_shared<EosLobbyKickPopupReceptionData>();
    data->userName = member ? member->DisplayName : "Unknown";
    data->userId = _userId;
    constexpr auto Popup = EosLobbyKickPopupController::Name;
    PopupManager::Instance()->ShowPopup(Popup, Popup, {.isStretch = true}, data);
}

}  // namespace orvale
