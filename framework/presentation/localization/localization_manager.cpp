/*
 * Loads the text table once and answers for texts and fonts in the current language. Setup lets
 * one caller in at a time, publishes the table when it is loaded and then sets the first language,
 * which raises the events. Text lookups and tag replacement go through that table and give empty
 * text before it is there.
 */
#include "framework/presentation/localization/localization_manager.h"

#include "framework/core/log/custom_logger.h"
#include "framework/core/settings/project_settings.h"
#include "framework/presentation/localization/localization_master.h"

namespace orvale {

bool LocalizationManager::IsSupportedLanguage(LanguageType language) {
    return std::ranges::find(SupportedTypes, language) != SupportedTypes.end();
}

std::string LocalizationManager::ConvertLanguageName(LanguageType language) {
    if (!IsSupportedLanguage(language)) return "Unknown";
    // The two arrays run in parallel: `En` stands at index 1 and gives "English". The check above
    // keeps the index in range.
    return std::string(SupportedNames[std::ranges::find(SupportedTypes, language) - SupportedTypes.begin()]);
}

Task<> LocalizationManager::SetupAsync(LanguageType firstLanguage) {
    // `turn` is held until the coroutine ends, so a caller that waited finds `_master` set by the
    // one before it and returns.
    const auto turn = co_await _setup.Enter();
    if (_master) co_return;

    const std::string address = ProjectSettings::Instance().Settings()->localizationMasterAddress;
    if (address.empty())
        CustomLogger::Error("FrameworkError", "LocalizationManager", "翻訳マスタのアドレス設定がありません。");

    const auto master = std::make_shared<LocalizationMaster>(address);
    co_await master->LoadMasterAsync();
    // Assigned only after the load, so that an exception leaves `_master` null and the next caller
    // starts afresh with a new table.
    _master = master;
    SetLanguage(firstLanguage);
}

void LocalizationManager::SetLanguage(LanguageType languageType) {
    // Stored before the events are raised, so that handlers asking for texts or the font get those
    // of the new language.
    CurrentLanguage = languageType;
    OnLanguageChanged.Raise();
    NotifyFontChanged();
}

std::string LocalizationManager::GetText(TextId id, LanguageType languageType) const {
    return _master ? _master->GetText(id, languageType) : "";
}

std::string LocalizationManager::ReplacePlaceholders(std::string_view input, LanguageType languageType) const {
    // A fallback does not cover a missing row: once the table is loaded, a tag whose id has no row
    // makes the lookup throw, and the exception leaves this method.
    return ResolveTextTags(input, [&](TextId id) { return GetText(id, languageType); });
}

bool LocalizationManager::HasText(TextId id) const {
    return _master && _master->HasText(id);
}

std::map<TextId, std::string> LocalizationManager::GetAllTexts() const {
    return _master ? _master->GetAllTexts(CurrentLanguage) : std::map<TextId, std::string>();
}

Asset<Font> LocalizationManager::GetCurrentFontAsset() const {
    const auto settings = ProjectSettings::Instance().Settings();
    return settings ? settings->GetFontAsset(CurrentLanguage) : nullptr;
}

void LocalizationManager::NotifyFontChanged() const {
    // Without a font for the language nothing is raised, so listeners are never handed an empty
    // one.
    if (const Asset<Font> font = GetCurrentFontAsset()) OnFontChanged.Raise(font);
}

}  // namespace orvale
