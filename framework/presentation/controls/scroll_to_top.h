#pragma once

#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"
#include "engine/ui/controls/scroll_view.h"

namespace orvale {

/// Shows the top of a list that a screen has just filled: two frames on, once its layout is flushed, and again in the
/// frame after.
Task<> ScrollToTopAsync(Ref<ScrollView> list, CancellationToken token);

}  // namespace orvale
