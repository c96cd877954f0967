#pragma once

#include "engine/tasks/task.h"

/// What every scene awaits before it shows anything. Only the first scene of a run has to wait for it.
namespace orvale::SceneSetup {

/// The master tables, and then `SetupManagersAsync`.
Task<> SetupAsync();

/// The texts, the sounds, the player's settings and the debug options, in that order.
Task<> SetupManagersAsync();

}  // namespace orvale::SceneSetup
