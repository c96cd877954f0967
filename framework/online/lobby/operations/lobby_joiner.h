#pragma once

#include "framework/online/lobby/operations/lobby_operation.h"

namespace orvale {

/// Finds a lobby and joins it. The server judges the password, before the present lobby is given up.
class LobbyJoiner : public LobbyOperation {
public:
    using LobbyOperation::LobbyOperation;

    Task<> JoinLobby(std::string lobbyIdOrRoomCode, std::string password);
    Task<> JoinLobby(LobbySearchResult lobby, std::string password);
    Task<> RetryJoinWithPassword(std::string password);

private:
    Task<> JoinLocked(std::string lobbyId, std::string password);
    Task<> Join(std::string lobbyId, std::string password);

    /// Announces a failure of either step, and gives true.
    bool Fail(online::Result result, const std::string& lobbyId, const std::string& password);
};

}  // namespace orvale
