#pragma once

#include <string_view>

#include "engine/ui/controls/input_field.h"

/// What may be typed as a room's code and password.
namespace orvale::EosLobbyInputUtil {

inline constexpr int PasswordLength = 4;
inline constexpr float PasswordMaskFontSize = 30;

/// An input field's filter: digits only, with full-width ones taken as their half-width forms.
char32_t ValidateNumericHalfWidth(std::u32string_view text, int charIndex, char32_t addedChar);

/// Passes over a field that the form does not have.
void RestrictToPassword(const Ref<InputField>& field);
bool IsWholePassword(std::string_view text);

}  // namespace orvale::EosLobbyInputUtil
