#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

/// Helpers on numbers. Their texts are for display, in the device's culture.
namespace orvale {

/// What the three kinds of number below have in common.
namespace NumberEx {

template <class T>
bool ToBool(T self, T threshold) {
    return self >= threshold;
}

/// With crossed bounds, `max` wins.
template <class T>
T Clamp(T self, T min, T max) {
    return std::min(std::max(self, min), max);
}

template <class T>
T ToZeroIfNegative(T self) {
    return self < 0 ? T{} : self;
}

/// Exactly: 0.3 is no multiple of 0.1.
template <class T>
bool IsMultipleOf(T self, T divisor) {
    if (divisor == 0) throw std::invalid_argument("Divisor cannot be zero.");
    return std::fmod(self, divisor) == 0;
}

/// Seconds as "hh:mm:ss".
std::string ToTimeFormat(double self);

/// How far `self` lies from `min` to `max`, not clamped; throws when the two are equal.
std::string ToRangePercent(double self, double min, double max, int decimalPlaces = 0);

}  // namespace NumberEx

namespace DoubleEx {
using namespace NumberEx;

/// With up to two decimals. A `groupSize` of 0 means no separators.
std::string ToDigitSeparator(double self);
std::string ToDigitSeparator(double self, int groupSize, char separator = ',');
std::string ToUnit(double self, std::string_view unit);

/// 0.5 is 50 percent.
std::string ToPercent(double self, int decimalPlaces = 0);

/// Halves go to the even multiple.
double RoundToNearest(double self, double nearest);

}  // namespace DoubleEx

namespace FloatEx {
using namespace NumberEx;

/// The first drops the decimals, the second keeps them.
std::string ToDigitSeparator(float self);
std::string ToDigitSeparator(float self, int groupSize, char separator = ',');
std::string ToUnitString(float self, std::string_view unit);

/// For the first 0.5 is 50 percent, for the second 50 is.
std::string ToDigitPercent(float self, int decimalPlaces = 0);
std::string ToPercentString(float self, int decimalPlaces = 0);

/// "+1.5", "-.25" or "0".
std::string ToSignedString(float self);

}  // namespace FloatEx

namespace IntEx {
using namespace NumberEx;

std::string ToDigitSeparator(int self);
std::string ToDigitSeparator(int self, int groupSize, char separator = ',');
std::string ToUnit(int self, std::string_view unit);

/// For the first 5 is 500 percent, for the second 5 percent.
std::string ToPercent(int self);
std::string ToPercent(int self, int decimalPlaces);

std::string ToSigned(int self);
std::string ToZeroPadded(int self, int totalWidth);
int RoundToNearest(int self, int nearest);

inline bool IsEven(int self) {
    return self % 2 == 0;
}
inline bool IsOdd(int self) {
    return !IsEven(self);
}

}  // namespace IntEx

}  // namespace orvale
