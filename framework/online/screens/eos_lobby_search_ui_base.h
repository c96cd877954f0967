#pragma once

#include <string>
#include <vector>

#include "framework/online/screens/lobby_screen.h"

namespace orvale {

/// A list of public lobbies, searched for whenever the screen is enabled. It has no password field: the concrete
/// screen answers the prompt with `EOSLobbyManager::RetryJoinWithPassword`.
class EOSLobbySearchUIBase : public LobbyScreen {
public:
    using Results = std::vector<LobbySearchResult>;

    Task<> InitializeAsync(float deltaTime) override;

    std::function<void(const LobbySearchResult&)> OnLobbySelected;
    std::function<void()> OnBackRequested;
    std::function<void(bool)> OnLoadingStateChanged;

protected:
    EOSLobbySearchUIBase() : LobbyScreen("EOSLobbySearchUI") {}

    void Listen(LobbyEventDispatcher& events) override;
    void Appear() override { StartSearch(); }

    virtual void OnRefreshButtonClicked() { StartSearch(); }
    virtual void OnBackButtonClicked() { Notify(OnBackRequested); }
    /// Does nothing while a search runs.
    virtual void StartSearch();
    virtual void OnSearchCompleted(const Results& results);
    virtual void OnLobbyJoined(const std::string& lobbyId);
    virtual void OnPasswordRequired();
    virtual void OnPasswordIncorrect();
    virtual void OnLobbyError(const std::string& errorMessage);
    virtual void ShowLoading(bool show) { Notify(OnLoadingStateChanged, show); }
    virtual void ShowEmptyState(bool show);
    virtual void SetButtonsInteractable(bool interactable);
    /// For a row of the list to call.
    virtual void OnLobbyItemSelected(LobbySearchResult result);

    virtual void DisplaySearchResults(const Results& results) = 0;
    virtual void ClearSearchResults() = 0;
    virtual void HandleLobbyJoined(const std::string& lobbyId) = 0;
    virtual void HandlePasswordRequired() = 0;
    virtual void HandlePasswordIncorrect() = 0;
    virtual void HandleLobbyError(const std::string& errorMessage) = 0;

    Ref<ButtonEx> _refreshButton;
    Ref<ButtonEx> _backButton;
    Ref<SceneObject> _emptyStatePanel;
    Results _currentResults;

private:
    void SetSearching(bool isSearching);

    bool _isSearching = false;
    Task<> _search;

    ORVALE_FIELDS(EOSLobbySearchUIBase, LobbyScreen, _refreshButton, _backButton, _emptyStatePanel)
};

}  // namespace orvale
