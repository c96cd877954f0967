#pragma once

#include "framework/core/state/cts_helper.h"
#include "framework/presentation/text/text_controller.h"
#include "game/home/ambience/mysterious_movement_manager.h"
#include "game/home/ambience/site_previews.h"

namespace orvale {

/// Goes round a site's pictures, showing each in the normal look and then in a second one, and tells the scene's
/// ambient effects what is on. A site with one picture stands still.
class PreviewMonitor final : public Component {
public:
    using DisplayMode = SimpleCRTController::DisplayMode;

    /// Begins at the first picture. Without pictures, the monitor keeps the one it has.
    void Show(int64_t groupId, SitePreviews::Pictures sprites);

    /// Read whenever a second look begins.
    DisplayMode AltDisplayMode = DisplayMode::NightVision;

private:
    Task<> RunCycleAsync(SitePreviews::Pictures sprites, CancellationToken token);
    void Display(const SitePreviews::Pictures& sprites, size_t index, DisplayMode mode);
    void OnDestroy() override { _cycleCtsHelper.Dispose(); }

    Ref<Image> _image;
    float _intervalSeconds = 3;
    MysteriousMovementChannel _channel = MysteriousMovementChannel::Monitor1;

    /// Optional: the camera's number and look, and smaller screens that show the pictures to come.
    Ref<TextController> _captionTextController;
    std::vector<Ref<Image>> _sideImages;

    CtsHelper _cycleCtsHelper;

    ORVALE_FIELDS(PreviewMonitor, Component, _image, _intervalSeconds, _channel, _captionTextController, _sideImages)
};

}  // namespace orvale
