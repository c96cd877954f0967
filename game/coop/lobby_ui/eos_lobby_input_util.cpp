/*
 * Limits a field to the digits of a room password, turning full-width digits into half-width ones
 * as they are typed.
 */
#include "game/coop/lobby_ui/eos_lobby_input_util.h"

namespace orvale::EosLobbyInputUtil {

char32_t ValidateNumericHalfWidth(std::u32string_view /*text*/, int /*charIndex*/, char32_t addedChar) {
    // '７' lies 7 above '０', and 7 above '0' is '7'.
    if (addedChar >= U'０' && addedChar <= U'９') return addedChar - U'０' + U'0';
    return addedChar >= U'0' && addedChar <= U'9' ? addedChar : U'\0';
}

void RestrictToPassword(const Ref<InputField>& field) {
    if (!field) return;
    field->characterLimit = PasswordLength;
    field->filter = ValidateNumericHalfWidth;
}

bool IsWholePassword(std::string_view text) {
    return std::ssize(text) == PasswordLength;
}

}  // namespace orvale::EosLobbyInputUtil
