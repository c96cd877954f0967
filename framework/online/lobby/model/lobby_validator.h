#pragma once

#include <optional>
#include <string>

#include "framework/online/lobby/model/lobby_session.h"

/// Each check gives the text of what is wrong, or nothing.
namespace orvale::LobbyValidator {

using Complaint = std::optional<std::string>;

inline Complaint Unless(bool holds, const char* text) {
    return holds ? Complaint() : text;
}

inline Complaint ValidateLocalUser() {
    return Unless(LobbySession::LocalUserId().IsValid(), "Not logged in");
}

inline Complaint ValidateLobbyId(const std::string& id) {
    return Unless(!id.empty(), "Lobby ID is required");
}

inline Complaint ValidateInLobby(const LobbySession& session) {
    return Unless(session.IsInLobby(), "Not in a lobby");
}

inline Complaint ValidateNotInLobby(const LobbySession& session) {
    return Unless(!session.IsInLobby(), "Already in a lobby");
}

inline Complaint ValidateIsOwner(const LobbySession& session) {
    return Unless(session.IsOwner(), "Not the lobby owner");
}

inline Complaint ValidateOwnsALobby(const LobbySession& session) {
    return session.IsInLobby() ? ValidateIsOwner(session) : ValidateInLobby(session);
}

inline Complaint ValidateCreateOptions(const LobbyCreateOptions& options) {
    if (options.MaxPlayers < 2) return "MaxPlayers must be at least 2";
    if (options.HasPassword && options.Password.empty()) return "Password is required when HasPassword is true";
    return Unless(!options.BucketId.empty(), "BucketId is required");
}

}  // namespace orvale::LobbyValidator
