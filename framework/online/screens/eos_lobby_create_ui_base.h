#pragma once

#include "framework/online/screens/lobby_form.h"

namespace orvale {

/// A form that creates a lobby, with a password if one is typed.
class EOSLobbyCreateUIBase : public LobbyForm {
public:
    Task<> InitializeAsync(float deltaTime) override;

    std::function<void(const std::string& lobbyId)> OnCreateSuccess;

protected:
    EOSLobbyCreateUIBase() : LobbyForm("EOSLobbyCreateUI") {}

    void Listen(LobbyEventDispatcher& events) override;
    void SetButtonsInteractable(bool interactable) override;
    std::optional<std::string> ValidateInput() const override;

    virtual void OnCreateButtonClicked();
    /// Also for a lobby that this screen did not ask for.
    virtual void OnLobbyCreated(const std::string& lobbyId);
    /// Errors that come while the screen is not waiting are somebody else's.
    virtual void OnLobbyError(const std::string& errorMessage);
    virtual bool GetIsPublic() const { return true; }
    virtual bool GetEnableVoiceChat() const { return true; }
    virtual LobbyCreateOptions BuildCreateOptions() const;

    virtual void HandleCreateSuccess(const std::string& lobbyId) = 0;
    virtual void HandleCreateError(const std::string& errorMessage) = 0;

    uint32_t _maxPlayers = LobbyConstants::Defaults::MaxPlayers;
    Ref<ButtonEx> _createButton;

private:
    ORVALE_FIELDS(EOSLobbyCreateUIBase, LobbyForm, _maxPlayers, _createButton)
};

}  // namespace orvale
