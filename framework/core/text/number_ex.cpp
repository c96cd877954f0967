/*
 * Turns numbers into display text, mostly through one culture-aware `Format`. The `FloatEx` and
 * `IntEx` functions largely convert their value and hand it to `DoubleEx`, so a change there shows
 * in all three. Floats usually pass through `Widen` first, and custom group sizes are applied to
 * the finished text by `GroupDigits`.
 */
#include "framework/core/text/number_ex.h"

#include <fmt/format.h>

#include "engine/maths/scalar.h"
#include "engine/system/culture.h"
#include "framework/core/text/string_ex.h"
#include "framework/core/text/time_span_ex.h"

namespace orvale {
namespace {

std::string Format(double value, NumberStyle style) {
    return Culture::Current().Format(value, style);
}

/// The digits that a float really has: widened as it is, 2.675 would round down.
double Widen(float value) {
    // The result needs no check because `ParseText` reads back whatever `ToText` writes, "NaN" and
    // "Infinity" included.
    return *ParseText<double>(ToText(value));
}

/// Only the digits before the fraction are grouped, whatever sign precedes them.
std::string GroupDigits(std::string number, int groupSize, char separator) {
    constexpr std::string_view Digits = "0123456789";
    // Starting at the first digit keeps the sign out of the groups. Text without digits, such as
    // "NaN", comes back unchanged.
    const size_t first = number.find_first_of(Digits);
    if (groupSize <= 0 || first == std::string::npos) return number;
    // Separators go in from right to left, so the positions still to come stay valid. "-1234567.5"
    // in groups of 3 becomes "-1234,567.5" and then "-1,234,567.5".
    size_t end = std::min(number.find_first_not_of(Digits, first), number.size());
    while (end - first > static_cast<size_t>(groupSize)) number.insert(end -= groupSize, 1, separator);
    return number;
}

std::string Signed(double value) {
    const std::string digits = Format(std::abs(value), {.mostDecimals = 2});
    // Tested after rounding, so 0.004 gives "0" and not a signed zero.
    if (digits == "0") return digits;
    // The bool serves as the start position: 1 drops the leading zero, so -0.25 gives "-.25",
    // while 1.5 keeps all its digits.
    return (value < 0 ? "-" : "+") + digits.substr(digits.starts_with('0'));
}

}  // namespace

std::string NumberEx::ToTimeFormat(double self) {
    // Rounds to whole milliseconds before `TimeSpanEx` cuts the rest of a second off: 59.9996
    // gives "00:01:00", but 59.9 gives "00:00:59".
    return TimeSpanEx::Format(std::chrono::milliseconds(Truncate<int64_t>(std::round(self * 1000))));
}

std::string NumberEx::ToRangePercent(double self, double min, double max, int decimalPlaces) {
    if (min == max) throw std::invalid_argument("Max and Min cannot be the same.");
    // Bounds may run downwards: 15 between 10 and 20 is 50 percent, and so it is between 20 and
    // 10.
    return Format((self - min) / (max - min) * 100, {decimalPlaces, decimalPlaces}) + "%";
}

std::string DoubleEx::ToDigitSeparator(double self) {
    return Format(self, {.mostDecimals = 2, .isGrouped = true});
}

std::string DoubleEx::ToDigitSeparator(double self, int groupSize, char separator) {
    // The culture's own grouping stays off here, or its separators would mix with these. 1234567
    // in groups of 4 with '_' gives "123_4567".
    return GroupDigits(Format(self, {.mostDecimals = 2}), groupSize, separator);
}

std::string DoubleEx::ToUnit(double self, std::string_view unit) {
    return fmt::format("{} {}", ToDigitSeparator(self), unit);
}

std::string DoubleEx::ToPercent(double self, int decimalPlaces) {
    return Format(
        self, {.leastDecimals = decimalPlaces, .mostDecimals = decimalPlaces, .isGrouped = true, .isPercent = true});
}

double DoubleEx::RoundToNearest(double self, double nearest) {
    // With a `nearest` of 5, both 7.5 and 12.5 give 10, as 1.5 and 2.5 both round to 2. A
    // `nearest` of 0 would divide by zero, so the value is returned as it is.
    return nearest == 0 ? self : Round(self / nearest) * nearest;
}

std::string FloatEx::ToDigitSeparator(float self) {
    return Format(Widen(self), {.isGrouped = true});
}

std::string FloatEx::ToDigitSeparator(float self, int groupSize, char separator) {
    // `ToText` writes a point in any culture, so it is swapped for the device's separator.
    // Decimals are not cut to two here.
    const auto number = StringEx::Replace(ToText(self), ".", Culture::Current().DecimalSeparator());
    return GroupDigits(number, groupSize, separator);
}

std::string FloatEx::ToUnitString(float self, std::string_view unit) {
    return fmt::format("{} {}", ToDigitSeparator(self), unit);
}

std::string FloatEx::ToDigitPercent(float self, int decimalPlaces) {
    return DoubleEx::ToPercent(Widen(self), decimalPlaces);
}

std::string FloatEx::ToPercentString(float self, int decimalPlaces) {
    return DoubleEx::ToPercent(self / 100.0, decimalPlaces);
}

std::string FloatEx::ToSignedString(float self) {
    return Signed(Widen(self));
}

std::string IntEx::ToDigitSeparator(int self) {
    return DoubleEx::ToDigitSeparator(self);
}

std::string IntEx::ToDigitSeparator(int self, int groupSize, char separator) {
    return DoubleEx::ToDigitSeparator(self, groupSize, separator);
}

std::string IntEx::ToUnit(int self, std::string_view unit) {
    return DoubleEx::ToUnit(self, unit);
}

std::string IntEx::ToPercent(int self) {
    return DoubleEx::ToPercent(self, 2);
}

std::string IntEx::ToPercent(int self, int decimalPlaces) {
    // Dividing by 100.0 keeps the fraction; as integers, 5 / 100 would be 0.
    return DoubleEx::ToPercent(self / 100.0, decimalPlaces);
}

std::string IntEx::ToSigned(int self) {
    return Signed(self);
}

std::string IntEx::ToZeroPadded(int self, int totalWidth) {
    return Format(self, {.leastDigits = std::max(totalWidth, 1)});
}

int IntEx::RoundToNearest(int self, int nearest) {
    return Truncate(DoubleEx::RoundToNearest(self, nearest));
}

}  // namespace orvale
