#pragma once

#include "framework/core/state/cts_helper.h"
#include "game/coop/lobby_ui/lobby_forms.h"
#include "game/widgets/popups/button_popup.h"
#include "game/widgets/popups/connecting_popup_controller.h"

namespace orvale {

/// A popup round a lobby form: the waiting popup while a request runs, and one error text for every refusal.
/// It closes by itself once the player is in the room.
class LobbyFormPopup : public ButtonPopup {
public:
    void OnClose() override;

protected:
    /// Initialises the form and sets the callbacks that only its own kind has.
    virtual Task<> SetupFormAsync() = 0;

    void Follow(LobbyForm& form, ConnectingPopupType waitingType);
    Task<> ShowErrorAsync();

private:
    void Setup() override;
    void ShowWaiting(ConnectingPopupType type);
    void HideWaiting();

    Ref<TextController> _errorMessageTextController;
    Ref<ButtonEx> _cancelButton;

    CtsHelper _ctsHelper;
    bool _isWaiting = false;

    ORVALE_FIELDS(LobbyFormPopup, ButtonPopup, _errorMessageTextController, _cancelButton)
};

class EosCreateLobbyPopupController final : public LobbyFormPopup {
public:
    void OnClose() override;

private:
    std::string PauseTag() const override { return "EosCreateLobbyPopup"; }
    Task<> SetupFormAsync() override;

    Ref<EosCreateLobbyUIController> _createLobbyUIController;

    ORVALE_FIELDS(EosCreateLobbyPopupController, LobbyFormPopup, _createLobbyUIController)
};

class EosJoinLobbyPopupController final : public LobbyFormPopup {
public:
    void OnClose() override;

private:
    std::string PauseTag() const override { return "EosJoinLobbyPopup"; }
    Task<> SetupFormAsync() override;

    Ref<EosJoinLobbyUIController> _joinLobbyUIController;

    ORVALE_FIELDS(EosJoinLobbyPopupController, LobbyFormPopup, _joinLobbyUIController)
};

}  // namespace orvale
