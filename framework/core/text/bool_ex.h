/*
 * Wraps the boolean operators and simple branches as small functions.
 */
#pragma once

#include <functional>
#include <utility>

/// Truth values in a chain of calls.
namespace orvale::BoolEx {

inline void IfTrue(bool self, const std::function<void()>& action) {
    // Calling an empty `std::function` would throw, so an empty action is skipped.
    if (self && action) action();
}
inline void IfFalse(bool self, const std::function<void()>& action) {
    IfTrue(!self, action);
}

constexpr bool Negate(bool self) {
    return !self;
}
constexpr int ToInt(bool self) {
    return self ? 1 : 0;
}
constexpr bool And(bool self, bool other) {
    return self && other;
}
constexpr bool Or(bool self, bool other) {
    return self || other;
}

// Unlike with `?:`, both values are already computed when the choice is made, so neither may rely
// on the condition.
template <class T>
T ToValue(bool self, T trueValue, T falseValue) {
    return std::move(self ? trueValue : falseValue);
}

}  // namespace orvale::BoolEx
