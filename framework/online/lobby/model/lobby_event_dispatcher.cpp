/*
 * Raises the lobby layer's events and remembers the reason for the last departure until someone
 * consumes it. Entering a lobby or clearing the listeners discards that reason, so a screen that
 * opens later does not hear of a departure that no longer matters.
 */
#include "framework/online/lobby/model/lobby_event_dispatcher.h"

#include "framework/online/lobby/model/eos_result_helper.h"
#include "framework/online/online_log.h"

namespace orvale {

void LobbyEventDispatcher::RaiseLobbyEntered(std::string lobbyId) {
    _pendingLeftReason.reset();
    OnLobbyEntered.Raise(lobbyId);
}

void LobbyEventDispatcher::RaiseLobbyLeft(LobbyLeftReason reason) {
    // Stored before the event is raised, so a listener can already consume it from within its
    // handler.
    _pendingLeftReason = reason;
    OnLobbyLeft.Raise(reason);
}

bool LobbyEventDispatcher::RaiseIfError(online::Result result, std::string_view context) const {
    if (!EOSResultHelper::LogIfError(result, context)) return false;
    RaiseError(EOSResultHelper::GetMessage(result));
    return true;
}

void LobbyEventDispatcher::ConsumePendingLobbyLeft(const std::function<void(LobbyLeftReason)>& handler) {
    // The reason is taken out before the handler runs, so a nested call finds nothing, and a new
    // departure raised by the handler stays pending.
    if (const auto reason = std::exchange(_pendingLeftReason, std::nullopt)) handler(*reason);
}

// The one list of events behind unsubscribing, clearing and counting; an event left out of it
// would keep its listeners through all three.
void LobbyEventDispatcher::ForEachEvent(auto&& visit) {
    visit("OnLobbyCreated", OnLobbyCreated);
    visit("OnLobbyJoined", OnLobbyJoined);
    visit("OnLobbyEntered", OnLobbyEntered);
    visit("OnLobbyLeft", OnLobbyLeft);
    visit("OnSearchCompleted", OnSearchCompleted);
    visit("OnMembersUpdated", OnMembersUpdated);
    visit("OnPasswordRequired", OnPasswordRequired);
    visit("OnPasswordIncorrect", OnPasswordIncorrect);
    visit("OnGameStarted", OnGameStarted);
    visit("OnError", OnError);
}

void LobbyEventDispatcher::Unsubscribe(const Object* owner) {
    ForEachEvent([owner](const char*, auto& event) { event.Unsubscribe(owner); });
}

void LobbyEventDispatcher::ClearAllListeners() {
    ForEachEvent([](const char*, auto& event) { event.Clear(); });
    _pendingLeftReason.reset();
}

void LobbyEventDispatcher::LogSubscriberCounts() {
    static constexpr OnlineLog Logger{"LobbyEventDispatcher"};
    Logger.Info("Event Subscriber Counts:");
    ForEachEvent([](const char* name, auto& event) { Logger.Info("  {}: {}", name, event.SubscriberCount()); });
}

}  // namespace orvale
