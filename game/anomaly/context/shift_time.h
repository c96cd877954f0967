#pragma once

#include <cstdint>
#include <string_view>

#include "framework/core/time/time_manager.h"

namespace orvale {

/// The key of the timer that a shift runs on.
inline constexpr std::string_view ShiftClock = "Main";

/// That timer, in milliseconds. Real ones are those the player has sat through, pauses left out, and are what tables
/// and scenes give; game ones are those of the clock on the monitor.
namespace ShiftTime {

inline int RealNow() {
    return TimeManager::Instance().GetRealMilliseconds(ShiftClock);
}

inline int GameNow() {
    return TimeManager::Instance().GetGameMilliseconds(ShiftClock);
}

inline int ToGame(int64_t realMilliseconds) {
    return TimeManager::Instance().RealToGameMilliseconds(ShiftClock, realMilliseconds);
}

/// The game time at which so many real milliseconds from now will have passed.
inline int64_t GameAfter(int64_t realMilliseconds) {
    return int64_t{GameNow()} + ToGame(realMilliseconds);
}

/// False while there is no such timer.
inline bool HasGameReached(int64_t gameMilliseconds) {
    return TimeManager::Instance().IsGameMillisecondsThreshold(ShiftClock, gameMilliseconds);
}

inline Task<> WaitForReal(int64_t realMilliseconds, CancellationToken token) {
    return TimeManager::Instance().WaitRealMilliseconds(ShiftClock, realMilliseconds, token);
}

}  // namespace ShiftTime

}  // namespace orvale
