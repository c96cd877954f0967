#pragma once

#include <string>
#include <string_view>

#include "framework/core/settings/language_type.h"

/// Today's date as a language writes it.
namespace orvale::DateUtil {

enum class Locale { Ja, En, ZhHans, ZhHant, Ko, Es, De, Fr, Ru, PtBr };

/// A language that has no `Locale` is given the Japanese code.
std::string GetCultureCode(Locale locale);
std::string GetCultureCode(LanguageType language);

/// `format` is a pattern such as "yyyy/MM/dd"; an empty one gives the culture's short date. An unknown culture throws.
std::string GetTodayString(std::string_view cultureCode, std::string_view format = "");
std::string GetTodayString(Locale locale, std::string_view format = "");
std::string GetTodayString(LanguageType language, std::string_view format = "");

}  // namespace orvale::DateUtil
