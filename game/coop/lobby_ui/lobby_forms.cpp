/*
 * Readies the two lobby forms and checks what the player typed in them. Each form awaits its base
 * form's initialisation before it restricts its own inputs. ValidateInput gives either a
 * localization tag as the error or nothing when the input will do.
 */
#include "game/coop/lobby_ui/lobby_forms.h"

#include "framework/presentation/localization/text_tags.h"

namespace orvale {

Task<> EosCreateLobbyUIController::InitializeAsync(float deltaTime) {
    co_await EOSLobbyCreateUIBase::InitializeAsync(deltaTime);
    EosLobbyInputUtil::RestrictToPassword(_passwordInput);
}

std::optional<std::string> EosCreateLobbyUIController::ValidateInput() const {
    if (!EosLobbyInputUtil::IsWholePassword(TypedPassword())) return CreateLocalizationTag(35003_text, "");
    return std::nullopt;
}

Task<> EosJoinLobbyUIController::InitializeAsync(float deltaTime) {
    co_await EOSLobbyJoinByIdUIBase::InitializeAsync(deltaTime);
    if (_lobbyIdInput) _lobbyIdInput->filter = EosLobbyInputUtil::ValidateNumericHalfWidth;
    EosLobbyInputUtil::RestrictToPassword(_passwordInput);
}

std::optional<std::string> EosJoinLobbyUIController::ValidateInput() const {
    // The code is checked before the password, so a player with both wrong is told only of the
    // code, by text 35004.
    if (TypedLobbyId().empty()) return CreateLocalizationTag(35004_text, "");
    if (!EosLobbyInputUtil::IsWholePassword(TypedPassword())) return CreateLocalizationTag(35005_text, "");
    return std::nullopt;
}

}  // namespace orvale
