/*
 * Runs the join form: a click sends the typed id and password to the lobby manager, and the
 * dispatcher's events bring the outcome. A lobby that wants a password, or refuses the one given,
 * ends the waiting and passes the matter to the concrete screen, which can call RetryWithPassword
 * to go on. That puts the form back into waiting for the same set of events.
 */
#include "framework/online/screens/eos_lobby_join_by_id_ui_base.h"

#include "engine/system/unicode.h"

namespace orvale {

Task<> EOSLobbyJoinByIdUIBase::InitializeAsync(float deltaTime) {
    co_await LobbyForm::InitializeAsync(deltaTime);
    OnRelease(_joinButton, [this] { OnJoinButtonClicked(); });
}

void EOSLobbyJoinByIdUIBase::Listen(LobbyEventDispatcher& events) {
    events.OnLobbyJoined.Subscribe(this, &EOSLobbyJoinByIdUIBase::OnLobbyJoined);
    events.OnPasswordRequired.Subscribe(this, &EOSLobbyJoinByIdUIBase::OnPasswordRequired);
    events.OnPasswordIncorrect.Subscribe(this, &EOSLobbyJoinByIdUIBase::OnPasswordIncorrect);
    events.OnError.Subscribe(this, &EOSLobbyJoinByIdUIBase::OnLobbyError);
}

void EOSLobbyJoinByIdUIBase::ResetForm() {
    if (_lobbyIdInput) _lobbyIdInput->SetText("");
    LobbyForm::ResetForm();
}

void EOSLobbyJoinByIdUIBase::SetButtonsInteractable(bool interactable) {
    SetInteractable({_joinButton, _backButton}, interactable);
}

std::string EOSLobbyJoinByIdUIBase::TypedLobbyId() const {
    // A form without the input field reads as an empty id, which ValidateInput refuses.
    return _lobbyIdInput ? Unicode::Trim(_lobbyIdInput->GetText()) : "";
}

std::optional<std::string> EOSLobbyJoinByIdUIBase::ValidateInput() const {
    if (!TypedLobbyId().empty()) return std::nullopt;
    return "ロビーIDを入力してください";
}

void EOSLobbyJoinByIdUIBase::OnJoinButtonClicked() {
    if (!CanSubmit()) return;
    const std::string id = TypedLobbyId();
    const std::string password = TypedPassword();
    // Must come before the request: an error that arrives while the form is not waiting is dropped
    // by OnLobbyError.
    SetWaiting(true);
    _log.Info("Attempting to join lobby: {}", id);
    EOSLobbyManager::Instance()->JoinLobby(id, password).Forget();
}

void EOSLobbyJoinByIdUIBase::RetryWithPassword(const std::string& password) {
    const auto manager = EOSLobbyManager::Instance();
    // This path skips CanSubmit, so it checks for the manager itself and leaves the form as it was
    // when there is none.
    if (!manager) return;
    SetWaiting(true);
    _log.Info("Retrying with password");
    manager->RetryJoinWithPassword(password).Forget();
}

void EOSLobbyJoinByIdUIBase::OnLobbyJoined(const std::string& lobbyId) {
    EndWaitingInSuccess();
    _log.Info("Lobby joined successfully: {}", lobbyId);
    Notify(OnJoinSuccess, lobbyId);
    HandleJoinSuccess(lobbyId);
}

void EOSLobbyJoinByIdUIBase::OnPasswordRequired() {
    // The prompt is not an error, but it does end this attempt; without this the form would go on
    // waiting while the player is asked.
    SetWaiting(false);
    _log.Info("Password required for lobby");
    HandlePasswordRequired();
}

void EOSLobbyJoinByIdUIBase::OnPasswordIncorrect() {
    SetWaiting(false);
    _log.Warning("Password incorrect");
    HandlePasswordIncorrect();
}

void EOSLobbyJoinByIdUIBase::OnLobbyError(const std::string& errorMessage) {
    if (!IsWaiting()) return;
    SetWaiting(false);
    _log.Warning("Lobby join failed: {}", errorMessage);
    HandleJoinError(errorMessage);
}

}  // namespace orvale
