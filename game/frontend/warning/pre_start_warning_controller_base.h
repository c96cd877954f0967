#pragma once

#include <functional>

#include "framework/core/managers/custom_component.h"
#include "framework/core/state/cts_helper.h"
#include "framework/presentation/controls/button_ex.h"
#include "game/frontend/download/download_controller.h"

namespace orvale {

/// A presentation of the warning, which repeats while the download runs. Once that is done, a tap on the screen brings
/// up the skip button for a moment.
class PreStartWarningControllerBase : public CustomComponent {
public:
    /// In milliseconds.
    static constexpr int SkipOpenDelay = 3000;

    virtual Task<> SetupAsync(Ref<DownloadController> downloadController, float deltaTime) = 0;

    /// Calls `onStartAction`, if there is one, before anything else.
    virtual Task<> PlayAsync(std::function<void()> onStartAction) = 0;

protected:
    void SetupSkip(Ref<DownloadController> downloadController);
    virtual void OnSkip() = 0;

    /// Forbidding it also takes away a skip button that is up.
    void AllowSkip(bool isAllowed);
    bool IsDownloading() const { return _downloadController && !_downloadController->IsDownloadCompletion(); }

private:
    Task<> OnSkipOpen();

    Ref<ButtonEx> _skipOprnButton;
    Ref<ButtonEx> _skipButton;
    Ref<DownloadController> _downloadController;
    bool _isSkipOpen = false;
    CtsHelper _skipOpenCtsHelper;

    ORVALE_FIELDS(PreStartWarningControllerBase, CustomComponent, _skipOprnButton, _skipButton)
};

}  // namespace orvale
