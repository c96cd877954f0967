#pragma once

#include <cstdint>

#include "engine/ui/controls/slider.h"
#include "framework/core/managers/custom_component.h"
#include "framework/presentation/text/text_controller.h"

namespace orvale {

/// The progress bar of the remote content, which also runs its download. A failure shows a popup and, once that is
/// closed, reboots, so that the title measures and asks again. Assets/Mould/UI/DownloadBar.mould is one.
class DownloadController final : public CustomComponent {
public:
    void SetMaxBytes(int64_t maxBytes) { _maxBytes = maxBytes; }

    /// With no bytes to download, hides the bar and is complete at once.
    Task<> DownloadAsync();
    bool IsDownloadCompletion() const { return _isDownloadCompletion; }

private:
    void OnPause(bool isInBackground) override;
    Task<bool> FetchAsync();
    void ShowProgress(float progress) const;
    Task<> HandleDownloadFailure();

    Ref<Slider> _slider;

    /// Its text holds "%_current_%" and "%_total_%".
    Ref<TextController> _sizeTextController;

    int64_t _maxBytes = 0;
    bool _isDownloadCompletion = false;
    bool _isConnectionFailurePopupView = false;
    bool _isApplicationPaused = false;

    ORVALE_FIELDS(DownloadController, CustomComponent, _slider, _sizeTextController)
};

}  // namespace orvale
