#pragma once

#include "framework/core/time/time_manager.h"

namespace orvale {

/// The endless timer by which the warning scene's sounds keep time.
struct PreStartWarningClock {
    static constexpr std::string_view Key = "PreStartWarning";

    static int Now() { return TimeManager::Instance().GetRealMilliseconds(Key); }

    static Task<> WaitFor(int reading, CancellationToken token) {
        return TimeManager::Instance().WaitRealMilliseconds(Key, reading, std::move(token));
    }

    /// Costs no frame for a delay of 0 or less.
    static Task<> Delay(int milliseconds, CancellationToken token) {
        return milliseconds > 0 ? WaitFor(Now() + milliseconds, std::move(token)) : Task<>();
    }
};

}  // namespace orvale
