#pragma once

#include "framework/online/screens/lobby_form.h"

namespace orvale {

/// A form that joins a lobby by its room code or its id.
class EOSLobbyJoinByIdUIBase : public LobbyForm {
public:
    Task<> InitializeAsync(float deltaTime) override;

    std::function<void(const std::string& lobbyId)> OnJoinSuccess;

protected:
    EOSLobbyJoinByIdUIBase() : LobbyForm("EOSLobbyJoinUI") {}

    void Listen(LobbyEventDispatcher& events) override;
    void ResetForm() override;
    void SetButtonsInteractable(bool interactable) override;
    std::optional<std::string> ValidateInput() const override;

    virtual void OnJoinButtonClicked();
    /// Also for a join that this screen did not ask for.
    virtual void OnLobbyJoined(const std::string& lobbyId);
    virtual void OnPasswordRequired();
    virtual void OnPasswordIncorrect();
    /// Errors that come while the screen is not waiting are somebody else's.
    virtual void OnLobbyError(const std::string& errorMessage);
    /// For the lobby that last asked for a password.
    virtual void RetryWithPassword(const std::string& password);

    virtual void HandleJoinSuccess(const std::string& lobbyId) = 0;
    virtual void HandlePasswordRequired() = 0;
    virtual void HandlePasswordIncorrect() = 0;
    virtual void HandleJoinError(const std::string& errorMessage) = 0;

    /// Without the white space around it.
    std::string TypedLobbyId() const;

    Ref<InputField> _lobbyIdInput;
    Ref<ButtonEx> _joinButton;

private:
    ORVALE_FIELDS(EOSLobbyJoinByIdUIBase, LobbyForm, _lobbyIdInput, _joinButton)
};

}  // namespace orvale
