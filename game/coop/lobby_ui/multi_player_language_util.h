#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/core/settings/language_type.h"
#include "framework/online/lobby/model/lobby_records.h"
#include "framework/presentation/text/text_controller_base.h"

/// A member's language, as the lobby carries it. A code comes from another player and may be anything.
namespace orvale::MultiPlayerLanguageUtil {

inline constexpr char MemberAttrLanguage[] = "LANGUAGE";

std::string GetLocalLanguageCode();

/// Takes a language's name or its number.
std::optional<LanguageType> TryParseLanguage(std::string_view code);
Asset<Font> GetFontAsset(LanguageType language);

void ApplyLanguageFont(TextControllerBase& text, std::string_view code);
void ApplyMemberFont(TextControllerBase& text, const LobbyMemberData& member);

/// Resolves the text's tags in that language, or in the current one when the game has no texts for it.
void ApplyLanguageText(TextControllerBase& text, std::string_view code);

}  // namespace orvale::MultiPlayerLanguageUtil
