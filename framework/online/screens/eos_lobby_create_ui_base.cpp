/*
 * Runs the create form from the click to the outcome. A click that passes the form's checks
 * gathers the options, puts the form into waiting and asks the lobby manager for a lobby. The
 * answer comes back through the dispatcher's events, not through the task, which is dropped.
 */
#include "framework/online/screens/eos_lobby_create_ui_base.h"

#include "engine/system/unicode.h"

namespace orvale {

Task<> EOSLobbyCreateUIBase::InitializeAsync(float deltaTime) {
    co_await LobbyForm::InitializeAsync(deltaTime);
    OnRelease(_createButton, [this] { OnCreateButtonClicked(); });
}

void EOSLobbyCreateUIBase::Listen(LobbyEventDispatcher& events) {
    events.OnLobbyCreated.Subscribe(this, &EOSLobbyCreateUIBase::OnLobbyCreated);
    events.OnError.Subscribe(this, &EOSLobbyCreateUIBase::OnLobbyError);
}

void EOSLobbyCreateUIBase::SetButtonsInteractable(bool interactable) {
    SetInteractable({_createButton, _backButton}, interactable);
}

std::optional<std::string> EOSLobbyCreateUIBase::ValidateInput() const {
    // Both ends are allowed: 2 and 64 pass, 1 and 65 give the message.
    if (_maxPlayers >= 2 && _maxPlayers <= 64) return std::nullopt;
    return "最大プレイヤー数は2～64の範囲で設定してください";
}

LobbyCreateOptions EOSLobbyCreateUIBase::BuildCreateOptions() const {
    // Trimming only decides whether there is a password. Three spaces count as none, while " ab "
    // is sent with its spaces.
    const bool hasPassword = !Unicode::Trim(TypedPassword()).empty();
    return {.MaxPlayers = _maxPlayers,
            .HasPassword = hasPassword,
            .Password = hasPassword ? TypedPassword() : "",
            .IsPublic = GetIsPublic(),
            .EnableVoiceChat = GetEnableVoiceChat()};
}

void EOSLobbyCreateUIBase::OnCreateButtonClicked() {
    if (!CanSubmit()) return;
    const LobbyCreateOptions options = BuildCreateOptions();
    // Waiting starts before the request, because OnLobbyError ignores an error that finds the form
    // not waiting.
    SetWaiting(true);
    EOSLobbyManager::Instance()->CreateLobby(options).Forget();
}

void EOSLobbyCreateUIBase::OnLobbyCreated(const std::string& lobbyId) {
    EndWaitingInSuccess();
    _log.Info("Lobby created successfully: {}", lobbyId);
    Notify(OnCreateSuccess, lobbyId);
    HandleCreateSuccess(lobbyId);
}

void EOSLobbyCreateUIBase::OnLobbyError(const std::string& errorMessage) {
    if (!IsWaiting()) return;
    SetWaiting(false);
    _log.Warning("Lobby creation failed: {}", errorMessage);
    HandleCreateError(errorMessage);
}

}  // namespace orvale
