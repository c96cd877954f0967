#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace orvale {

/// How a number is to be written. Halves round away from zero.
struct NumberStyle {
    int leastDecimals = 0;
    int mostDecimals = 0;
    int leastDigits = 1;
    bool isGrouped = false;

    /// A hundred times the value, with the percent sign where the culture puts it.
    bool isPercent = false;
};

/// The way numbers and dates are written in one language and region.
class Culture {
public:
    /// From a tag such as "pt-BR"; throws for a language that is not known.
    explicit Culture(std::string code);

    /// The device's, or American English when it names none that is known.
    static Culture Current();

    std::string Format(double value, NumberStyle style) const;

    std::string DecimalSeparator() const;
    std::string GroupSeparator() const;
    std::string NegativeSign() const;

    /// In the local time zone, by a pattern such as "yyyy/MM/dd HH:mm"; an empty one gives the short date.
    std::string Format(std::chrono::system_clock::time_point time, std::string_view pattern) const;

private:
    std::string _code;
};

}  // namespace orvale
