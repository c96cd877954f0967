#include "game/frontend/guide/operation_popup.h"

#include "engine/tasks/wait.h"
#include "engine/ui/layout_scheduler.h"
#include "framework/core/objects/scene_object_ex.h"
#include "framework/presentation/controls/button_ex_func.h"

namespace orvale {

void OperationPopup::Setup() {
    SetActiveSafe(_smartphoneOperation, true);
    SetActiveSafe(_pcOperation, false);
    ButtonExFunc::ObservePointerUpAddTo(_backButton, [this] { ClosePopup(); }, this);
    SetScrollToTopAsync().Forget();
}

Task<> OperationPopup::SetScrollToTopAsync() {
    co_await DelayFrames(2, DestroyToken());
    LayoutScheduler::Instance().Flush();
    _scrollRect->SetVerticalPosition(1);
    co_await NextFrame(DestroyToken());
    _scrollRect->SetVerticalPosition(1);
}

}  // namespace orvale
