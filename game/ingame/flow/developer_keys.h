#pragma once

#include "framework/media/camera/camera_shake.h"

namespace orvale {

/// One frame of a developer's keyboard during a shift. Backspace arms it; then, with F1 held, the arrows change the
/// game's speed, L shakes the camera, P spends power and O restores it.
void HandleDeveloperKeys(const Ref<CameraShake>& cameraShake);

}  // namespace orvale
