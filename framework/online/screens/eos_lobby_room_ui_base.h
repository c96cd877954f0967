#pragma once

#include <string>

#include "framework/online/screens/lobby_screen.h"
#include "framework/presentation/controls/check_box_button.h"
#include "framework/presentation/controls/password_mask_helper.h"
#include "framework/presentation/text/text_controller_base.h"

namespace orvale {

/// The inside of a lobby: its code, its password, its members, a way out and, for the owner, the start.
/// When it is enabled it catches up: with the lobby that it finds itself in, or with why the last one was left.
class EOSLobbyRoomUIBase : public LobbyScreen {
public:
    Task<> InitializeAsync(float deltaTime) override;

    std::function<void()> OnGameStartRequested;
    std::function<void()> OnLeaveRequested;
    std::function<void(bool)> OnLoadingStateChanged;

protected:
    EOSLobbyRoomUIBase() : LobbyScreen("EOSLobbyRoomUI") {}

    void Listen(LobbyEventDispatcher& events) override;
    void Appear() override;

    virtual void OnStartGameButtonClicked();
    /// The owner's leaving dissolves the lobby.
    virtual void OnLeaveButtonClicked();
    virtual void OnLobbyCreated(const std::string& lobbyId);
    virtual void OnLobbyJoined(const std::string& lobbyId);
    virtual void OnLobbyEntered(const std::string& lobbyId);
    virtual void OnMembersUpdated(const LobbyMembers& members);
    virtual void OnLobbyLeft(LobbyLeftReason reason);
    virtual void OnGameStarted();
    virtual void OnLobbyError(const std::string& errorMessage);

    /// Outside a lobby the displays keep what they showed.
    virtual void RefreshLobbyInfo();
    virtual void UpdateHostUI();
    virtual void UpdateLobbyIdDisplay(const LobbySnapshot& snapshot);
    virtual void UpdatePasswordDisplay();
    /// These two are for the concrete screen to call.
    virtual void ShowLoading(bool show) { Notify(OnLoadingStateChanged, show); }
    virtual void SetButtonsInteractable(bool interactable);

    /// The room code, or the lobby's id when it has none.
    virtual std::string GetLobbyDisplayId(const LobbySnapshot& snapshot) const;
    virtual std::string GetCurrentPassword() const;
    virtual char32_t GetPasswordMaskCharacter() const { return U'●'; }
    /// 0 keeps the text's own.
    virtual float GetPasswordMaskFontSize() const { return 0; }

    virtual void DisplayLobbyInfo(const LobbySnapshot& snapshot, const LobbyMembers& members) = 0;
    virtual void HandleHostUIUpdate(bool /*isOwner*/) {}
    virtual void HandleLobbyCreated(const std::string& /*lobbyId*/) {}
    virtual void HandleLobbyJoined(const std::string& /*lobbyId*/) {}
    virtual void HandleLobbyEntered(const std::string& /*lobbyId*/) {}
    virtual void HandleLobbyLeft(LobbyLeftReason reason) = 0;
    virtual void HandleGameStarted() = 0;
    virtual void HandleLobbyError(const std::string& errorMessage) = 0;

    Ref<ButtonEx> _startGameButton;
    Ref<ButtonEx> _leaveButton;
    Ref<TextControllerBase> _lobbyIdText;
    Ref<TextControllerBase> _passwordText;
    Ref<CheckBoxButton> _togglePasswordVisibilityCheckBox;

    /// As of the last refresh.
    LobbySession::Snapshot _currentSnapshot;
    LobbyMembers _currentMembers;
    bool _isPasswordVisible = false;

private:
    void OnPasswordVisibilityChanged(bool isVisible);

    PasswordMaskHelper _passwordMaskHelper;

    ORVALE_FIELDS(EOSLobbyRoomUIBase, LobbyScreen, _startGameButton, _leaveButton, _lobbyIdText, _passwordText,
                  _togglePasswordVisibilityCheckBox)
};

}  // namespace orvale
