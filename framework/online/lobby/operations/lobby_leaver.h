#pragma once

#include "framework/online/lobby/operations/lobby_operation.h"

namespace orvale {

/// Leaves or dissolves the current lobby. On a failure the session stays in it.
class LobbyLeaver : public LobbyOperation {
public:
    using LobbyOperation::LobbyOperation;

    Task<> LeaveLobby();

    /// The guests can tell a dissolution from a lost host only when there is a reason.
    Task<> DestroyLobby(std::optional<std::string> dissolveReason);

private:
    void Finish(online::Result result, std::string_view context, LobbyLeftReason reason);
};

}  // namespace orvale
