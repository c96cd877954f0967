#pragma once

#include <optional>
#include <string>

#include "framework/core/settings/language_type.h"

namespace orvale {

/// How a language's currency is written. The separators are the device's.
class MoneyFormat {
public:
    static MoneyFormat GetFormat(LanguageType languageType);

    std::string Format(float value) const;

    /// The same, once the value has been rounded down to a whole number.
    std::string ConvertToText(float value) const;

private:
    explicit MoneyFormat(std::optional<int> decimals) : _decimals(decimals) {}

    /// Without them, digits are not grouped and there are as many decimals as the value needs.
    std::optional<int> _decimals;
};

}  // namespace orvale
