#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "framework/online/lobby/model/lobby_records.h"

namespace orvale {

/// Everything that the lobby layer announces.
class LobbyEventDispatcher {
public:
    /// These three give the lobby's id; the last follows either of the others.
    Event<const std::string&> OnLobbyCreated;
    Event<const std::string&> OnLobbyJoined;
    Event<const std::string&> OnLobbyEntered;
    Event<LobbyLeftReason> OnLobbyLeft;
    Event<const std::vector<LobbySearchResult>&> OnSearchCompleted;

    /// Members came, went or changed more than their heartbeat, or the lobby's attributes changed.
    Event<const LobbyMembers&> OnMembersUpdated;
    Event<> OnPasswordRequired;
    Event<> OnPasswordIncorrect;
    Event<> OnGameStarted;
    Event<const std::string&> OnError;

    void RaiseLobbyEntered(std::string lobbyId);
    void RaiseLobbyLeft(LobbyLeftReason reason);
    void RaiseMembersUpdated(LobbyMembers members) const { OnMembersUpdated.Raise(members); }
    void RaiseError(const std::string& text) const { OnError.Raise(text); }

    /// For a failed call: logs it under `context`, raises `OnError` with its message, and gives true.
    bool RaiseIfError(online::Result result, std::string_view context) const;

    /// Tells a screen that was not listening why the last lobby was left, once.
    void ConsumePendingLobbyLeft(const std::function<void(LobbyLeftReason)>& handler);

    /// Ends every subscription that `owner` has to any of the events.
    void Unsubscribe(const Object* owner);
    void ClearAllListeners();
    void LogSubscriberCounts();

private:
    void ForEachEvent(auto&& visit);

    std::optional<LobbyLeftReason> _pendingLeftReason;
};

}  // namespace orvale
