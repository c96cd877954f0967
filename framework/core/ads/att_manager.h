#pragma once

#include "engine/tasks/task.h"

/// The player's consent to tracking.
namespace orvale::AttManager {

/// Ends at once: nothing leaves the machine, so there is nothing to ask.
inline Task<> WaitSelectAtt() {
    return {};
}

}  // namespace orvale::AttManager
