/*
 * Runs the lobby list: a search puts the screen into a searching state, and the completed or error
 * event takes it out again. Results are stored and then either drawn or, when empty, replaced by
 * the empty panel. Choosing a row starts a join, whose outcome comes through events as well,
 * password prompts included.
 */
#include "framework/online/screens/eos_lobby_search_ui_base.h"

namespace orvale {

Task<> EOSLobbySearchUIBase::InitializeAsync(float deltaTime) {
    co_await LobbyScreen::InitializeAsync(deltaTime);
    OnRelease(_refreshButton, [this] { OnRefreshButtonClicked(); });
    OnRelease(_backButton, [this] { OnBackButtonClicked(); });
}

void EOSLobbySearchUIBase::Listen(LobbyEventDispatcher& events) {
    events.OnSearchCompleted.Subscribe(this, &EOSLobbySearchUIBase::OnSearchCompleted);
    events.OnLobbyJoined.Subscribe(this, &EOSLobbySearchUIBase::OnLobbyJoined);
    events.OnPasswordRequired.Subscribe(this, &EOSLobbySearchUIBase::OnPasswordRequired);
    events.OnPasswordIncorrect.Subscribe(this, &EOSLobbySearchUIBase::OnPasswordIncorrect);
    events.OnError.Subscribe(this, &EOSLobbySearchUIBase::OnLobbyError);
}

void EOSLobbySearchUIBase::StartSearch() {
    const auto manager = EOSLobbyManager::Instance();
    // A search that ended while the screen was disabled was never heard of, and must not be waited for.
    if (!manager || (_isSearching && !_search.IsDone())) return;
    // Set before the request, so that an answer arriving during the call is not overwritten by a
    // late switch to searching.
    SetSearching(true);
    ShowEmptyState(false);
    _log.Info("Starting lobby search");
    // Kept so that the next StartSearch can tell a running search from one that ended unheard.
    _search = manager->SearchLobbies();
}

void EOSLobbySearchUIBase::SetSearching(bool isSearching) {
    _isSearching = isSearching;
    ShowLoading(isSearching);
    SetButtonsInteractable(!isSearching);
}

void EOSLobbySearchUIBase::OnSearchCompleted(const Results& results) {
    SetSearching(false);
    // Until this point the previous results stay in place, also when a search fails.
    _currentResults = results;
    _log.Info("Search completed: {} lobbies found", results.size());
    ShowEmptyState(results.empty());
    // The old rows have to be cleared here, as DisplaySearchResults is not called for an empty
    // list.
    if (results.empty()) return ClearSearchResults();
    DisplaySearchResults(results);
}

// The result is taken by value, so it stays valid for the join even if the callback rebuilds the
// list it came from.
void EOSLobbySearchUIBase::OnLobbyItemSelected(LobbySearchResult result) {
    _log.Info("Lobby selected: {}", result.LobbyId);
    Notify(OnLobbySelected, result);
    if (const auto manager = EOSLobbyManager::Instance()) manager->JoinLobby(result).Forget();
}

void EOSLobbySearchUIBase::OnLobbyJoined(const std::string& lobbyId) {
    _log.Info("Lobby joined: {}", lobbyId);
    HandleLobbyJoined(lobbyId);
}

void EOSLobbySearchUIBase::OnPasswordRequired() {
    _log.Info("Password required for lobby");
    HandlePasswordRequired();
}

void EOSLobbySearchUIBase::OnPasswordIncorrect() {
    _log.Warning("Password incorrect");
    HandlePasswordIncorrect();
}

void EOSLobbySearchUIBase::OnLobbyError(const std::string& errorMessage) {
    // Join errors arrive here too. The check keeps an error outside a search from reporting an end
    // of loading that never began.
    if (_isSearching) SetSearching(false);
    _log.Warning("Lobby error: {}", errorMessage);
    HandleLobbyError(errorMessage);
}

void EOSLobbySearchUIBase::ShowEmptyState(bool show) {
    if (_emptyStatePanel) _emptyStatePanel->SetActive(show);
}

void EOSLobbySearchUIBase::SetButtonsInteractable(bool interactable) {
    SetInteractable({_refreshButton, _backButton}, interactable);
}

}  // namespace orvale
