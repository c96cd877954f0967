#pragma once

#include <cstdint>
#include <type_traits>

#include "engine/base/enum_names.h"

namespace orvale {

template <class T>
concept Enumeration = std::is_enum_v<T>;

/// Arithmetic on enumerations whose members are bits.
namespace BitFlag {

template <Enumeration T>
constexpr T Add(T current, T add) {
    return static_cast<T>(static_cast<int64_t>(current) | static_cast<int64_t>(add));
}

template <Enumeration T>
constexpr T Remove(T current, T remove) {
    return static_cast<T>(static_cast<int64_t>(current) & ~static_cast<int64_t>(remove));
}

/// Whether every bit of `check` is set.
template <Enumeration T>
constexpr bool IsCheck(T current, T check) {
    return Remove(check, current) == T{};
}

template <Enumeration T>
constexpr T Toggle(T current, T flag) {
    return IsCheck(current, flag) ? Remove(current, flag) : Add(current, flag);
}

template <Enumeration T>
constexpr T Clear() {
    return T{};
}

/// As many low bits as the enumeration has members.
template <NamedEnum T>
T SetAll() {
    return static_cast<T>((int64_t{1} << Enumerators<T>().size()) - 1);
}

}  // namespace BitFlag

/// The same under names that read well without their namespace.
namespace BitFlagEx {

template <Enumeration T>
constexpr T AddFlag(T current, T add) {
    return BitFlag::Add(current, add);
}

template <Enumeration T>
constexpr T RemoveFlag(T current, T remove) {
    return BitFlag::Remove(current, remove);
}

template <Enumeration T>
constexpr bool HasFlag(T current, T check) {
    return BitFlag::IsCheck(current, check);
}

template <Enumeration T>
constexpr T ToggleFlag(T current, T flag) {
    return BitFlag::Toggle(current, flag);
}

}  // namespace BitFlagEx

}  // namespace orvale
