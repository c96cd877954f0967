/*
 * Wires the menu's buttons to their click handlers and passes the lobby events on to the concrete
 * screen after logging them. The buttons that lead into a lobby are switched by whether the
 * manager is in one at the time of the check.
 */
#include "framework/online/screens/eos_lobby_menu_ui_base.h"

namespace orvale {

Task<> EOSLobbyMenuUIBase::InitializeAsync(float deltaTime) {
    co_await LobbyScreen::InitializeAsync(deltaTime);
    OnRelease(_createLobbyButton, [this] { OnCreateLobbyButtonClicked(); });
    OnRelease(_searchLobbiesButton, [this] { OnSearchLobbiesButtonClicked(); });
    OnRelease(_joinByIdButton, [this] { OnJoinByIdButtonClicked(); });
    OnRelease(_closeButton, [this] { OnCloseButtonClicked(); });
}

void EOSLobbyMenuUIBase::Listen(LobbyEventDispatcher& events) {
    events.OnError.Subscribe(this, &EOSLobbyMenuUIBase::OnLobbyError);
    events.OnLobbyCreated.Subscribe(this, &EOSLobbyMenuUIBase::OnLobbyCreated);
    events.OnLobbyJoined.Subscribe(this, &EOSLobbyMenuUIBase::OnLobbyJoined);
}

void EOSLobbyMenuUIBase::OnLobbyCreated(const std::string& lobbyId) {
    _log.Info("Lobby created: {}", lobbyId);
    HandleLobbyCreated(lobbyId);
}

void EOSLobbyMenuUIBase::OnLobbyJoined(const std::string& lobbyId) {
    _log.Info("Lobby joined: {}", lobbyId);
    HandleLobbyJoined(lobbyId);
}

void EOSLobbyMenuUIBase::OnLobbyError(const std::string& errorMessage) {
    _log.Warning("Lobby error: {}", errorMessage);
    HandleLobbyError(errorMessage);
}

void EOSLobbyMenuUIBase::UpdateUIState() {
    // In a lobby this disables the three entry buttons, outside one it enables them. Without a
    // manager they keep their state.
    if (const auto manager = EOSLobbyManager::Instance()) SetButtonsInteractable(!manager->IsInLobby());
}

void EOSLobbyMenuUIBase::SetButtonsInteractable(bool interactable) {
    // The close button is left out so that a player who is already in a lobby can still close the
    // menu.
    SetInteractable({_createLobbyButton, _searchLobbiesButton, _joinByIdButton}, interactable);
}

}  // namespace orvale
