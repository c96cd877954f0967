#pragma once

#include <functional>

#include "engine/tasks/task.h"

namespace orvale::Utility {

/// Goes back to the boot scene. Whatever is loaded once a run stays loaded.
Task<> RebootAsync(std::function<void()> rebootAction = {});

/// What a quit button does: plays the button sound, lets it ring out, and ends the program.
Task<> QuitAsync();

}  // namespace orvale::Utility
