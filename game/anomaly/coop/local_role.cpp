/*
 * Asks the lobby manager afresh on each call, treating a missing manager like being outside a
 * lobby.
 */
#include "game/anomaly/coop/local_role.h"

#include "framework/online/lobby/eos_lobby_manager.h"

namespace orvale {

std::optional<AnomalyTargetRole> LocalRole() {
    const auto lobbies = EOSLobbyManager::Instance();
    if (!lobbies || !lobbies->IsInLobby()) return std::nullopt;
    return lobbies->IsOwner() ? AnomalyTargetRole::Host : AnomalyTargetRole::Guest;
}

}  // namespace orvale
