/*
 * Stateless arithmetic: each function applies a fixed factor, except the last, whose rate the
 * caller supplies. Results in milliseconds become int, while the others keep their fraction.
 */
#pragma once

#include "engine/maths/scalar.h"

/// Conversions between units of time, all in single precision; whole milliseconds are rounded down.
namespace orvale::TimeConverter {

inline int SecondsToMilliseconds(float seconds) {
    return FloorToInt(seconds * 1'000.f);
}
inline int MinutesToMilliseconds(float minutes) {
    return FloorToInt(minutes * 60'000.f);
}
inline int HoursToMilliseconds(float hours) {
    // 1.5 hours give 5,400,000. An int holds about 596 hours of milliseconds, and above 16,777,216
    // ms, some 4.7 hours, a float can no longer tell each millisecond apart.
    return FloorToInt(hours * 3'600'000.f);
}

inline float MillisecondsToSeconds(int milliseconds) {
    return milliseconds / 1'000.f;
}
inline float MillisecondsToMinutes(int milliseconds) {
    return milliseconds / 60'000.f;
}
inline float MillisecondsToHours(int milliseconds) {
    return milliseconds / 3'600'000.f;
}

inline float HoursToMinutes(float hours) {
    return hours * 60;
}
inline float HoursToSeconds(float hours) {
    return hours * 3600;
}
inline float MinutesToHours(float minutes) {
    return minutes / 60;
}
inline float MinutesToSeconds(float minutes) {
    return minutes * 60;
}
inline float SecondsToHours(float seconds) {
    return seconds / 3600;
}
inline float SecondsToMinutes(float seconds) {
    return seconds / 60;
}

inline int RealToGameMilliseconds(int realMilliseconds, float gameTimeRate) {
    // At a rate of 48, 1,250 real milliseconds give 60,000; a rate of 1 leaves small values
    // unchanged.
    return FloorToInt(realMilliseconds * gameTimeRate);
}

}  // namespace orvale::TimeConverter
