/*
 * Works the two skip buttons. A tap on the first shows the second for SkipOpenDelay, 3000 / 1000 =
 * 3 seconds, unless AllowSkip(false) takes it away sooner.
 */
#include "game/frontend/warning/pre_start_warning_controller_base.h"

#include "engine/tasks/wait.h"
#include "framework/core/objects/scene_object_ex.h"
#include "framework/presentation/controls/button_ex_func.h"

namespace orvale {

void PreStartWarningControllerBase::SetupSkip(Ref<DownloadController> downloadController) {
    _downloadController = std::move(downloadController);
    ButtonExFunc::ObservePointerUpAddTo(_skipOprnButton, [this] { OnSkipOpen().Forget(); }, this);
    ButtonExFunc::ObservePointerUpAddTo(_skipButton, [this] { OnSkip(); }, this);
    SetActiveSafe(_skipButton, false);
}

void PreStartWarningControllerBase::AllowSkip(bool isAllowed) {
    SetActiveSafe(_skipOprnButton, isAllowed);
    if (isAllowed) return;
    SetActiveSafe(_skipButton, false);
    _skipOpenCtsHelper.Dispose();
}

Task<> PreStartWarningControllerBase::OnSkipOpen() {
    // The null test is needed because IsDownloading() is also false without a controller. Taps
    // while the button is up are ignored, so they do not prolong it.
    if (!_downloadController || IsDownloading() || _isSkipOpen) co_return;
    _isSkipOpen = true;
    _skipOpenCtsHelper.Reset();
    SetActiveSafe(_skipButton, true);
    // Absorbs a cancellation, so that the button is still hidden and the flag cleared afterwards.
    co_await WasCancelled(Delay(SkipOpenDelay / 1000.f, _skipOpenCtsHelper.Token()));
    SetActiveSafe(_skipButton, false);
    _isSkipOpen = false;
}

}  // namespace orvale
