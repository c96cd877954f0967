#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "engine/assets/asset.h"
#include "engine/base/event.h"
#include "engine/tasks/one_at_a_time.h"
#include "engine/tasks/task.h"
#include "engine/text/font.h"
#include "framework/core/managers/singleton.h"
#include "framework/core/settings/language_type.h"
#include "framework/presentation/localization/text_tags.h"

namespace orvale {

class LocalizationMaster;

/// Owns the table of texts and the language that the player reads.
/// Until the table has loaded every text is empty, so every tag shows its fallback.
class LocalizationManager : public Singleton<LocalizationManager> {
public:
    /// In the order of the options screen, and each language's name for itself.
    static constexpr std::array SupportedTypes{LanguageType::Ja,     LanguageType::En, LanguageType::ZhHans,
                                               LanguageType::ZhHant, LanguageType::Ko, LanguageType::Th,
                                               LanguageType::Idn};
    static constexpr std::array<std::string_view, SupportedTypes.size()> SupportedNames{
        "日本語", "English", "简体中文", "繁體中文", "한국어", "แบบไทย", "Indonesia"};

    static bool IsSupportedLanguage(LanguageType language);

    /// "Unknown" for a language that is not supported.
    static std::string ConvertLanguageName(LanguageType language);

    /// Loads the table and sets the first language, once a run; a call made while it loads waits for it, and later
    /// calls return at once. When the load fails, the next caller tries again, one who was waiting as well.
    Task<> SetupAsync(LanguageType firstLanguage = LanguageType::Ja);
    bool IsLoaded() const { return _master != nullptr; }

    /// Raises `OnLanguageChanged` and then `OnFontChanged`, even for the language that is already set.
    void SetLanguage(LanguageType languageType);
    std::string CurrentLanguageName() const { return ConvertLanguageName(CurrentLanguage); }

    /// These throw for an id that has no row, and for a language that is not supported.
    std::string GetText(TextId id) const { return GetText(id, CurrentLanguage); }
    std::string GetText(TextId id, LanguageType languageType) const;
    std::string ReplacePlaceholders(std::string_view input) const {
        return ReplacePlaceholders(input, CurrentLanguage);
    }
    std::string ReplacePlaceholders(std::string_view input, LanguageType languageType) const;

    bool HasText(TextId id) const;
    std::map<TextId, std::string> GetAllTexts() const;

    /// Empty when the project settings name none for the language.
    Asset<Font> GetCurrentFontAsset() const;
    void NotifyFontChanged() const;

    /// Writing it raises nothing.
    LanguageType CurrentLanguage = LanguageType::Ja;

    Event<> OnLanguageChanged;
    Event<Asset<Font>> OnFontChanged;

private:
    std::shared_ptr<LocalizationMaster> _master;

    OneAtATime _setup;
};

}  // namespace orvale
