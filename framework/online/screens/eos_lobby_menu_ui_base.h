/*
 * Declares a menu that does not open other screens itself: a click calls a virtual handler, which
 * by default notifies the matching callback, and the owner of the callback decides what follows.
 * Lobby events take the other way, through a logging handler into a hook that the concrete screen
 * has to supply.
 */
#pragma once

#include <string>

#include "framework/online/screens/lobby_screen.h"

namespace orvale {

/// A menu of the ways into a lobby, which are open only to a player who is in none.
class EOSLobbyMenuUIBase : public LobbyScreen {
public:
    Task<> InitializeAsync(float deltaTime) override;

    std::function<void()> OnCreateLobbyRequested;
    std::function<void()> OnSearchLobbiesRequested;
    std::function<void()> OnJoinByIdRequested;
    std::function<void()> OnCloseRequested;

protected:
    EOSLobbyMenuUIBase() : LobbyScreen("EOSLobbyMenuUI") {}

    void Listen(LobbyEventDispatcher& events) override;
    // The state is read anew on each appearance, as the player may have entered or left a lobby
    // since the last one.
    void Appear() override { UpdateUIState(); }

    // An override that does not call this one also silences the callback.
    virtual void OnCreateLobbyButtonClicked() { Notify(OnCreateLobbyRequested); }
    virtual void OnSearchLobbiesButtonClicked() { Notify(OnSearchLobbiesRequested); }
    virtual void OnJoinByIdButtonClicked() { Notify(OnJoinByIdRequested); }
    virtual void OnCloseButtonClicked() { Notify(OnCloseRequested); }
    virtual void OnLobbyCreated(const std::string& lobbyId);
    virtual void OnLobbyJoined(const std::string& lobbyId);
    virtual void OnLobbyError(const std::string& errorMessage);
    virtual void UpdateUIState();
    /// All but the close button.
    virtual void SetButtonsInteractable(bool interactable);

    // Called by the handler of the same event, after its log line.
    virtual void HandleLobbyCreated(const std::string& lobbyId) = 0;
    virtual void HandleLobbyJoined(const std::string& lobbyId) = 0;
    virtual void HandleLobbyError(const std::string& errorMessage) = 0;

    Ref<ButtonEx> _createLobbyButton;
    Ref<ButtonEx> _searchLobbiesButton;
    Ref<ButtonEx> _joinByIdButton;
    Ref<ButtonEx> _closeButton;

private:
    ORVALE_FIELDS(EOSLobbyMenuUIBase, LobbyScreen, _createLobbyButton, _searchLobbiesButton, _joinByIdButton,
                  _closeButton)
};

}  // namespace orvale
