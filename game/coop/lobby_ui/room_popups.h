#pragma once

#include <functional>
#include <string>

#include "framework/online/lobby/model/lobby_records.h"
#include "framework/presentation/text/text_controller.h"
#include "game/widgets/popups/button_popup.h"

namespace orvale {

struct EosLobbyKickPopupReceptionData : PopupReceptionDataBase {
    std::string userName;
    online::ProductUserId userId;
};

/// Asks the host before a member is put out of the room.
class EosLobbyKickPopupController final : public ButtonPopup {
public:
    static constexpr const char* Name = "EosLobbyKickPopup";

private:
    std::string PauseTag() const override { return Name; }
    void Setup() override;

    Ref<TextController> _messageTextController;
    Ref<ButtonEx> _kickButton;
    Ref<ButtonEx> _cancelButton;

    ORVALE_FIELDS(EosLobbyKickPopupController, ButtonPopup, _messageTextController, _kickButton, _cancelButton)
};

struct EosLobbyDissolvedPopupReceptionData : PopupReceptionDataBase {
    TextId localizeId{};

    /// Runs shortly after the popup has gone.
    std::function<void()> onClosed;
};

/// Says why the player is no longer in the room.
class EosLobbyDissolvedPopupController final : public ButtonPopup {
public:
    static constexpr const char* Name = "EosLobbyDissolvedPopup";

    void OnClose() override;

private:
    std::string PauseTag() const override { return Name; }
    void Setup() override;

    Ref<TextController> _messageTextController;
    Ref<ButtonEx> _decisionButton;

    ORVALE_FIELDS(EosLobbyDissolvedPopupController, ButtonPopup, _messageTextController, _decisionButton)
};

/// Only a message, which its template carries. Its caller hides it.
class EosLobbyReconnectingPopupController final : public BasePopupController {
    std::string PauseTag() const override { return "EosLobbyReconnectingPopup"; }

    ORVALE_FIELDS(EosLobbyReconnectingPopupController, BasePopupController)
};

}  // namespace orvale
