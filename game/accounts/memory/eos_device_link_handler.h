#pragma once

#include "engine/tasks/task.h"

namespace orvale::EOSDeviceLinkHandler {

/// Makes this device's id, created if need be, lead to whoever is signed in. Gives whether it now does.
Task<bool> EnsureLinkedToCurrentUser();

}  // namespace orvale::EOSDeviceLinkHandler
