#pragma once

#include <optional>

#include "framework/core/state/cts_helper.h"
#include "framework/presentation/text/text_controller.h"
#include "game/home/ambience/mysterious_movement_manager.h"
#include "game/home/ambience/site_previews.h"

namespace orvale {

/// Goes round a site's pictures, showing each in the normal look and then in a second one, and tells the scene's
/// ambient effects what is on. A site with one picture stands still; a monitor without a site shows no signal.
class PreviewMonitor final : public Component {
public:
    using DisplayMode = SimpleCRTController::DisplayMode;

    /// Begins at the first picture. Without pictures, the monitor keeps the one it has. Showing the site that is
    /// already on changes nothing, so the round goes on.
    void Show(int64_t groupId, SitePreviews::Pictures sprites);
    void ShowNoSignal();

    DisplayMode AltDisplayMode() const { return _altDisplayMode; }
    /// Takes effect at once while the second look is on, and otherwise when it next comes round.
    void SetAltDisplayMode(DisplayMode mode);

    /// The picture and look on screen.
    size_t CurrentSpriteIndex() const { return _index; }
    DisplayMode CurrentDisplayMode() const { return _mode; }
    bool IsNoSignal() const { return _shownGroupId == NoSignal; }

private:
    static constexpr int64_t NoSignal = -1;

    Task<> RunCycleAsync(CancellationToken token);
    void Display(size_t index, DisplayMode mode);
    void OnDestroy() override { _cycleCtsHelper.Dispose(); }

    Ref<Image> _image;
    float _intervalSeconds = 3;
    MysteriousMovementChannel _channel = MysteriousMovementChannel::Monitor1;
    DisplayMode _altDisplayMode = DisplayMode::NightVision;

    /// Optional: the camera's number and look, smaller screens that show the pictures to come, and what covers the
    /// picture while there is no site to show.
    Ref<TextController> _captionTextController;
    std::vector<Ref<Image>> _sideImages;
    Ref<SceneObject> _noSignalObject;

    std::optional<int64_t> _shownGroupId;
    SitePreviews::Pictures _sprites;
    size_t _index = 0;
    DisplayMode _mode = DisplayMode::Normal;
    CtsHelper _cycleCtsHelper;

    ORVALE_FIELDS(PreviewMonitor, Component, _image, _intervalSeconds, _channel, _altDisplayMode,
                  _captionTextController, _sideImages, _noSignalObject)
};

}  // namespace orvale
