#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>

/// Arithmetic that gives the same answer on every machine: rounding is to even and casts saturate.
namespace orvale {

/// Drops the fraction; a value beyond the integer's range becomes its nearest end, and NaN becomes 0.
template <std::integral Integer = int>
constexpr Integer Truncate(std::floating_point auto value) {
    using Limits = std::numeric_limits<Integer>;
    if (value != value) return 0;
    if (value <= static_cast<decltype(value)>(Limits::min())) return Limits::min();
    if (value >= static_cast<decltype(value)>(Limits::max())) return Limits::max();
    return static_cast<Integer>(value);
}

inline auto Round(std::floating_point auto value) {
    return std::nearbyint(value);
}
inline int RoundToInt(std::floating_point auto value) {
    return Truncate(Round(value));
}
inline int FloorToInt(std::floating_point auto value) {
    return Truncate(std::floor(value));
}
inline int CeilToInt(std::floating_point auto value) {
    return Truncate(std::ceil(value));
}

/// Unlike `std::clamp`, defined for crossed bounds: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, T low, T high) {
    return value < low ? low : value > high ? high : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.f, 1.f);
}

template <class T>
constexpr T LerpUnclamped(T from, T to, float ratio) {
    return from + (to - from) * ratio;
}

/// For numbers, vectors and colours; the ratio is held within 0 and 1.
template <class T>
constexpr T Lerp(T from, T to, float ratio) {
    return LerpUnclamped(from, to, Clamp01(ratio));
}

constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0.f : Clamp01((value - from) / (to - from));
}

constexpr float SmoothStep(float from, float to, float ratio) {
    const float t = Clamp01(ratio);
    return LerpUnclamped(from, to, t * t * (3.f - 2.f * t));
}

inline float MoveTowards(float value, float target, float step) {
    return std::abs(target - value) <= step ? target : value + std::copysign(1.f, target - value) * step;
}

/// `value` wrapped into [0, length].
inline float Repeat(float value, float length) {
    return Clamp(value - std::floor(value / length) * length, 0.f, length);
}

/// `value` folded back and forth between 0 and `length`.
inline float PingPong(float value, float length) {
    return length - std::abs(Repeat(value, 2.f * length) - length);
}

inline bool Approximately(float a, float b) {
    return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

}  // namespace orvale
