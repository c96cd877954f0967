/*
 * Keeps a room screen in step with the lobby manager. Events for entering and for member changes
 * lead to RefreshLobbyInfo, which stores the manager's current snapshot and redraws the code, the
 * password and the owner's controls from it before the concrete screen draws the rest. Leaving,
 * game start and errors go straight to the concrete screen without a refresh. Ownership is asked
 * of the manager whenever it is needed and not stored, so a change of owner shows at the next
 * refresh.
 */
#include "framework/online/screens/eos_lobby_room_ui_base.h"

#include "engine/base/enum_names.h"
#include "framework/core/objects/component_ex.h"
#include "framework/online/lobby/model/lobby_attributes.h"

namespace orvale {
namespace {

bool IsOwner() {
    const auto manager = EOSLobbyManager::Instance();
    return manager && manager->IsOwner();
}

// A missing attribute and an empty one look the same to the callers.
std::string AttributeOf(const LobbySnapshot& snapshot, const char* key) {
    return LobbyAttributeReader::GetAttribute(snapshot.Attributes, key).value_or("");
}

}  // namespace

Task<> EOSLobbyRoomUIBase::InitializeAsync(float deltaTime) {
    co_await LobbyScreen::InitializeAsync(deltaTime);
    OnRelease(_startGameButton, [this] { OnStartGameButtonClicked(); });
    OnRelease(_leaveButton, [this] { OnLeaveButtonClicked(); });
    // The check box is optional and all that follows needs it, so wiring for other controls
    // belongs above this return.
    if (!_togglePasswordVisibilityCheckBox) co_return;
    _togglePasswordVisibilityCheckBox->Setup(ButtonMode::PointerUp, false);
    _togglePasswordVisibilityCheckBox->onClicked.Subscribe(this, &EOSLobbyRoomUIBase::OnPasswordVisibilityChanged);
}

void EOSLobbyRoomUIBase::Listen(LobbyEventDispatcher& events) {
    events.OnLobbyCreated.Subscribe(this, &EOSLobbyRoomUIBase::OnLobbyCreated);
    events.OnLobbyJoined.Subscribe(this, &EOSLobbyRoomUIBase::OnLobbyJoined);
    events.OnLobbyEntered.Subscribe(this, &EOSLobbyRoomUIBase::OnLobbyEntered);
    events.OnMembersUpdated.Subscribe(this, &EOSLobbyRoomUIBase::OnMembersUpdated);
    events.OnLobbyLeft.Subscribe(this, &EOSLobbyRoomUIBase::OnLobbyLeft);
    events.OnGameStarted.Subscribe(this, &EOSLobbyRoomUIBase::OnGameStarted);
    events.OnError.Subscribe(this, &EOSLobbyRoomUIBase::OnLobbyError);
}

void EOSLobbyRoomUIBase::Appear() {
    const auto manager = EOSLobbyManager::Instance();
    // The refresh comes first, so that the hook for entering finds the snapshot and members
    // already filled in.
    RefreshLobbyInfo();
    if (manager->IsInLobby()) HandleLobbyEntered(manager->Session().LobbyId());
    // A leave that is still pending takes the same path as a live event.
    manager->Events().ConsumePendingLobbyLeft([this](LobbyLeftReason reason) { OnLobbyLeft(reason); });
}

void EOSLobbyRoomUIBase::OnStartGameButtonClicked() {
    // Asked again at the click, since the button may still show from before ownership changed.
    if (!IsOwner()) return _log.Warning("Only host can start the game");
    _log.Info("Starting game");
    Notify(OnGameStartRequested);
    EOSLobbyManager::Instance()->StartGame().Forget();
}

void EOSLobbyRoomUIBase::OnLeaveButtonClicked() {
    _log.Info("Leaving lobby");
    Notify(OnLeaveRequested);
    // The manager is fetched after the callback has run. An owner destroys the lobby here, and any
    // other member just leaves it.
    if (const auto manager = EOSLobbyManager::Instance()) {
        (manager->IsOwner() ? manager->DestroyLobby() : manager->LeaveLobby()).Forget();
    }
}

void EOSLobbyRoomUIBase::OnPasswordVisibilityChanged(bool isVisible) {
    _isPasswordVisible = isVisible;
    UpdatePasswordDisplay();
}

void EOSLobbyRoomUIBase::OnLobbyCreated(const std::string& lobbyId) {
    _log.Info("Lobby created: {}", lobbyId);
    RefreshLobbyInfo();
    HandleLobbyCreated(lobbyId);
}

void EOSLobbyRoomUIBase::OnLobbyJoined(const std::string& lobbyId) {
    _log.Info("Lobby joined: {}", lobbyId);
    RefreshLobbyInfo();
    HandleLobbyJoined(lobbyId);
}

void EOSLobbyRoomUIBase::OnLobbyEntered(const std::string& lobbyId) {
    _log.Info("Lobby entered: {}", lobbyId);
    RefreshLobbyInfo();
    HandleLobbyEntered(lobbyId);
}

void EOSLobbyRoomUIBase::OnMembersUpdated(const LobbyMembers& members) {
    // Kept for the case without a snapshot. When there is one, the refresh below replaces this
    // list with the snapshot's members, so the two can differ from the count in the log.
    _currentMembers = members;
    _log.Info("Members updated: {} members", members.size());
    RefreshLobbyInfo();
}

void EOSLobbyRoomUIBase::OnLobbyLeft(LobbyLeftReason reason) {
    _log.Info("Left lobby (reason: {})", EnumName(reason));
    HandleLobbyLeft(reason);
}

void EOSLobbyRoomUIBase::OnGameStarted() {
    _log.Info("Game started");
    HandleGameStarted();
}

void EOSLobbyRoomUIBase::OnLobbyError(const std::string& errorMessage) {
    _log.Warning("Lobby error: {}", errorMessage);
    HandleLobbyError(errorMessage);
}

void EOSLobbyRoomUIBase::RefreshLobbyInfo() {
    const auto manager = EOSLobbyManager::Instance();
    // The member is overwritten even with null. The early return then leaves the displays alone,
    // but GetCurrentPassword gives an empty string from here on.
    const auto snapshot = _currentSnapshot = manager ? manager->CurrentSnapshot() : nullptr;
    if (!snapshot) return _log.Warning("No lobby snapshot available");
    _currentMembers = snapshot->Members;
    UpdateHostUI();
    UpdateLobbyIdDisplay(*snapshot);
    // Reads the password from _currentSnapshot, not from an argument, so the snapshot must be
    // stored before this call.
    UpdatePasswordDisplay();
    DisplayLobbyInfo(*snapshot, snapshot->Members);
}

void EOSLobbyRoomUIBase::UpdateHostUI() {
    // Guests do not see the start button at all; SetButtonsInteractable only decides whether it
    // reacts.
    if (_startGameButton) ComponentEx::SetActiveSafe(_startGameButton, IsOwner());
    HandleHostUIUpdate(IsOwner());
}

void EOSLobbyRoomUIBase::SetButtonsInteractable(bool interactable) {
    // For a guest, passing true still leaves the start button disabled while the leave button
    // works.
    SetInteractable({_startGameButton}, interactable && IsOwner());
    SetInteractable({_leaveButton}, interactable);
}

void EOSLobbyRoomUIBase::UpdateLobbyIdDisplay(const LobbySnapshot& snapshot) {
    if (_lobbyIdText) _lobbyIdText->SetLiteralText(GetLobbyDisplayId(snapshot));
}

void EOSLobbyRoomUIBase::UpdatePasswordDisplay() {
    const std::string password = GetCurrentPassword();
    if (_passwordText) {
        _passwordMaskHelper.Apply(_passwordText, password, _isPasswordVisible, GetPasswordMaskCharacter(),
                                  GetPasswordMaskFontSize());
    }
    if (_togglePasswordVisibilityCheckBox) {
        // With no password there is nothing to reveal, so the check box is disabled until a
        // refresh brings one.
        SetInteractable({_togglePasswordVisibilityCheckBox->Button()}, !password.empty());
    }
}

std::string EOSLobbyRoomUIBase::GetLobbyDisplayId(const LobbySnapshot& snapshot) const {
    // A lobby with the room code "4821" shows "4821"; one whose code is missing or empty shows its
    // LobbyId.
    const std::string roomCode = AttributeOf(snapshot, LobbyConstants::Attributes::RoomCode);
    return roomCode.empty() ? snapshot.LobbyId : roomCode;
}

std::string EOSLobbyRoomUIBase::GetCurrentPassword() const {
    return _currentSnapshot ? AttributeOf(*_currentSnapshot, LobbyConstants::Attributes::Password) : "";
}

}  // namespace orvale
