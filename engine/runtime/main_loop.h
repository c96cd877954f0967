#pragma once

#include "engine/runtime/runtime.h"
#include "engine/runtime/window.h"

namespace orvale {

/// Plays frames in the window until the game, the player or a signal asks to quit, and then takes the quit path.
/// Throws what `start`, the task that loads the first scene, fails with.
void RunMainLoop(Runtime& runtime, Window& window, const Task<>& start);

}  // namespace orvale
