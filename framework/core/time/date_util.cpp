/*
 * Maps a language to a culture code and formats the current time with it; the enumeration
 * overloads end in the one that takes a code. The time is UTC, so the day changes at UTC midnight.
 */
#include "framework/core/time/date_util.h"

#include <array>

#include "engine/system/culture.h"
#include "engine/time/time.h"

namespace orvale::DateUtil {

std::string GetCultureCode(Locale locale) {
    constexpr std::array Codes{"ja-JP", "en-US", "zh-CN", "zh-TW", "ko-KR",
                               "es-ES", "de-DE", "fr-FR", "ru-RU", "pt-BR"};
    const auto index = static_cast<size_t>(locale);
    // A negative value turns into a huge `size_t`, so one test covers both ends.
    return Codes[index < Codes.size() ? index : 0];
}

std::string GetCultureCode(LanguageType language) {
    // The number is carried over as it is, so `LanguageType` has to keep the order of `Locale`.
    return GetCultureCode(static_cast<Locale>(language));
}

std::string GetTodayString(std::string_view cultureCode, std::string_view format) {
    return Culture(std::string(cultureCode)).Format(Time::UtcNow(), format);
}

std::string GetTodayString(Locale locale, std::string_view format) {
    return GetTodayString(GetCultureCode(locale), format);
}

std::string GetTodayString(LanguageType language, std::string_view format) {
    return GetTodayString(GetCultureCode(language), format);
}

}  // namespace orvale::DateUtil
