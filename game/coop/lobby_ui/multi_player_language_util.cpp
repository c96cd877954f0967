/*
 * Turns the language code of a lobby member into a font or a translated text. TryParseLanguage
 * stands between the foreign code and the rest, so what matches no language never becomes a
 * LanguageType. The font functions then leave the text as it was, while ApplyLanguageText falls
 * back to the current language.
 */
#include "game/coop/lobby_ui/multi_player_language_util.h"

#include "framework/core/settings/project_settings.h"
#include "framework/online/lobby/model/lobby_attributes.h"
#include "framework/presentation/localization/localization_manager.h"

namespace orvale::MultiPlayerLanguageUtil {

std::string GetLocalLanguageCode() {
    return EnumName(LocalizationManager::Instance().CurrentLanguage);
}

std::optional<LanguageType> TryParseLanguage(std::string_view code) {
    for (const auto& language : Enumerators<LanguageType>()) {
        // The number is compared as text: for a language of value 3 the code "3" matches, but "03"
        // does not. Names must match exactly, case included.
        if (code == language.name || code == std::to_string(static_cast<int>(language.value))) return language.value;
    }
    return std::nullopt;
}

Asset<Font> GetFontAsset(LanguageType language) {
    const auto settings = ProjectSettings::Instance().Settings();
    return settings ? settings->GetFontAsset(language) : nullptr;
}

void ApplyLanguageFont(TextControllerBase& text, std::string_view code) {
    const auto language = TryParseLanguage(code);
    if (!language) return;
    if (const Asset<Font> font = GetFontAsset(*language)) text.SetFont(font);
}

void ApplyMemberFont(TextControllerBase& text, const LobbyMemberData& member) {
    ApplyLanguageFont(text, LobbyAttributeReader::GetAttribute(member.Attributes, MemberAttrLanguage).value_or(""));
}

void ApplyLanguageText(TextControllerBase& text, std::string_view code) {
    const auto& localization = LocalizationManager::Instance();
    // The language is settled before text and font are set, so both use the same one, whether the
    // code was unknown or its language is unsupported.
    LanguageType language = TryParseLanguage(code).value_or(localization.CurrentLanguage);
    if (!LocalizationManager::IsSupportedLanguage(language)) language = localization.CurrentLanguage;

    text.SetText(localization.ReplacePlaceholders(text.CurrentRawText(), language));
    if (const Asset<Font> font = GetFontAsset(language)) text.SetFont(font);
}

}  // namespace orvale::MultiPlayerLanguageUtil
