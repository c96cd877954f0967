#pragma once

#include "framework/online/screens/eos_lobby_create_ui_base.h"
#include "framework/online/screens/eos_lobby_join_by_id_ui_base.h"
#include "game/coop/lobby_ui/eos_lobby_input_util.h"

namespace orvale {

/// Creates a room, which always has a password of four digits and no voice chat.
class EosCreateLobbyUIController final : public EOSLobbyCreateUIBase {
public:
    Task<> InitializeAsync(float deltaTime) override;

    std::function<void(const std::string& message)> OnError;

private:
    std::optional<std::string> ValidateInput() const override;
    void HandleCreateSuccess(const std::string& /*lobbyId*/) override {}
    void HandleCreateError(const std::string& message) override { Notify(OnError, message); }
    void HandleValidationError(const std::string& message) override { Notify(OnError, message); }
    bool GetEnableVoiceChat() const override { return false; }
    float GetPasswordMaskFontSize() const override { return EosLobbyInputUtil::PasswordMaskFontSize; }

    ORVALE_FIELDS(EosCreateLobbyUIController, EOSLobbyCreateUIBase)
};

/// Joins a room by its code and its password of four digits.
class EosJoinLobbyUIController final : public EOSLobbyJoinByIdUIBase {
public:
    Task<> InitializeAsync(float deltaTime) override;

    std::function<void(const std::string& message)> OnError;

    /// The room asked for a password, or did not take the one given.
    std::function<void()> OnPasswordRefused;

private:
    std::optional<std::string> ValidateInput() const override;
    void HandleJoinSuccess(const std::string& /*lobbyId*/) override {}
    void HandlePasswordRequired() override { Notify(OnPasswordRefused); }
    void HandlePasswordIncorrect() override { Notify(OnPasswordRefused); }
    void HandleJoinError(const std::string& message) override { Notify(OnError, message); }
    void HandleValidationError(const std::string& message) override { Notify(OnError, message); }
    float GetPasswordMaskFontSize() const override { return EosLobbyInputUtil::PasswordMaskFontSize; }

    ORVALE_FIELDS(EosJoinLobbyUIController, EOSLobbyJoinByIdUIBase)
};

}  // namespace orvale
