#pragma once

#include "engine/tasks/task.h"
#include "framework/online/lobby/model/lobby_event_dispatcher.h"
#include "framework/online/lobby/model/lobby_session.h"

namespace orvale {

/// The base of the lobby manager's workers: a view on its session and its events, which last as long as the run.
class LobbyOperation {
public:
    LobbyOperation(LobbySession& session, LobbyEventDispatcher& events) : _session(session), _events(events) {}

protected:
    /// Raises `OnError` when a check has found something wrong, and gives true.
    bool Refuse(const std::optional<std::string>& complaint) const {
        if (complaint) _events.RaiseError(*complaint);
        return complaint.has_value();
    }

    LobbySession& _session;
    LobbyEventDispatcher& _events;
};

}  // namespace orvale
