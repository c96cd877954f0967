#pragma once

#include <cstdint>

namespace orvale {

enum class VibrationType { Short, Medium, Long };

/// Haptic feedback, on a device that has any.
namespace VibrationManager {

/// Off until enabled.
void EnableVibrate(bool isEnable);
void Vibrate(VibrationType type);

/// Enabled or not. A second or more gives the system's own vibration.
void Vibrate(int64_t milliseconds);

/// No system that the game runs on has numbered sounds.
inline void PlaySystemSound(int /*id*/) {}

}  // namespace VibrationManager

}  // namespace orvale
