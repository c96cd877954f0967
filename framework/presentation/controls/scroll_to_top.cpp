/*
 * Flushes the pending layout before the first move, so that the position, where 1 is the top, is
 * applied to the content's new height.
 */
#include "framework/presentation/controls/scroll_to_top.h"

#include "engine/tasks/wait.h"
#include "engine/ui/layout_scheduler.h"

namespace orvale {

Task<> ScrollToTopAsync(Ref<ScrollView> list, CancellationToken token) {
    co_await DelayFrames(2, token);
    LayoutScheduler::Instance().Flush();
    list->SetVerticalPosition(1);
    co_await NextFrame(token);
    list->SetVerticalPosition(1);
}

}  // namespace orvale
