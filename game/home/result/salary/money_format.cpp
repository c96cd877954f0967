/*
 * Writes an amount with the fixed number of decimals its language uses, or with plain ungrouped
 * digits when the language has no rule.
 */
#include "game/home/result/salary/money_format.h"

#include <array>
#include <charconv>
#include <cmath>

#include "engine/system/culture.h"

namespace orvale {

MoneyFormat MoneyFormat::GetFormat(LanguageType languageType) {
    switch (languageType) {
        case LanguageType::Ja:
        case LanguageType::Ko: return MoneyFormat(0);
        case LanguageType::ZhHant: return MoneyFormat(1);
        case LanguageType::En:
        case LanguageType::ZhHans:
        case LanguageType::Th: return MoneyFormat(2);
        default: return MoneyFormat(std::nullopt);
    }
}

std::string MoneyFormat::Format(float value) const {
    const Culture culture = Culture::Current();
    if (_decimals)
        return culture.Format(value, {.leastDecimals = *_decimals, .mostDecimals = *_decimals, .isGrouped = true});

    // Without a precision, std::to_chars writes the shortest digits that read back as the same
    // float, so 1234.5 becomes "1234.5", or "1234,5" where the separator is a comma.
    std::array<char, 64> digits{};
    std::string text(digits.data(), std::to_chars(digits.begin(), digits.end(), value, std::chars_format::fixed).ptr);
    if (const size_t point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, culture.DecimalSeparator());
    return text;
}

// Rounding down does not drop the decimals: in English 12.75 becomes 12 and is still written with
// two.
std::string MoneyFormat::ConvertToText(float value) const {
    return Format(std::floor(value));
}

}  // namespace orvale
