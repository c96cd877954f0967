#pragma once

#include "framework/online/lobby/operations/lobby_operation.h"

namespace orvale {

/// Makes a lobby with a room code of its own. It is announced only once that and its password are written.
class LobbyCreator : public LobbyOperation {
public:
    using LobbyOperation::LobbyOperation;

    Task<> CreateLobby(LobbyCreateOptions options);

private:
    Task<> Publish(std::string lobbyId, std::string roomCode);
};

}  // namespace orvale
