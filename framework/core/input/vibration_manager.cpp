/*
 * Plays haptic pulses by preset or by length, the presets being subject to a switch that is kept
 * in a service.
 */
#include "framework/core/input/vibration_manager.h"

#include <array>

#include "engine/base/service.h"
#include "engine/system/vibrator.h"

namespace orvale::VibrationManager {
namespace {

struct State {
    bool isEnable = false;
};

}  // namespace

void EnableVibrate(bool isEnable) {
    Service<State>().isEnable = isEnable;
}

void Vibrate(VibrationType type) {
    constexpr std::array Milliseconds{20, 50, 100};
    // The table's `int` selects the `int64_t` overload, as it cannot convert implicitly to the
    // scoped enum.
    if (Service<State>().isEnable && Service<Vibrator>().IsSupported())
        Vibrate(Milliseconds.at(static_cast<size_t>(type)));
}

void Vibrate(int64_t milliseconds) {
    // 999 is still passed on as a length; 1000 is not.
    if (milliseconds > 999) return Service<Vibrator>().VibrateDefault();
    Service<Vibrator>().Vibrate(std::chrono::milliseconds(milliseconds));
}

}  // namespace orvale::VibrationManager
