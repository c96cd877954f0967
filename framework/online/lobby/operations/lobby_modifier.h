#pragma once

#include "framework/online/lobby/operations/lobby_operation.h"

namespace orvale {

/// The owner's changes to its lobby.
class LobbyModifier : public LobbyOperation {
public:
    using LobbyOperation::LobbyOperation;

    /// What is left out stays as it is.
    struct Changes {
        std::optional<online::LobbyPermissionLevel> permissionLevel;
        std::optional<uint32_t> maxMembers;
        std::optional<bool> allowInvites;
        online::Attributes attributes;
    };

    Task<online::Result> ModifyLobby(Changes changes);

    /// Marks the game as started, and records who is present: anyone else who joins from now on is kicked.
    Task<> StartGame();

    Task<online::Result> SetPassword(std::string password);
    Task<online::Result> ClearPassword();

    /// The outcome is only logged; everyone learns of it through their notifications.
    Task<> KickMember(ProductUserId target);
};

}  // namespace orvale
