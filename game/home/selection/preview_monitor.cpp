/*
 * Runs a monitor's slide show as an endless task that a change of site or a lost signal stops.
 * Show and ShowNoSignal reset the state and tell the ambience about the site; the pictures
 * themselves change only in Display, which keeps the image, side screens, caption and ambience in
 * step. SetAltDisplayMode redraws through Display too.
 */
#include "game/home/selection/preview_monitor.h"

#include <fmt/format.h>

#include "engine/tasks/wait.h"
#include "framework/core/objects/scene_object_ex.h"

namespace orvale {
namespace {

std::string_view Marking(PreviewMonitor::DisplayMode mode) {
    switch (mode) {
        case PreviewMonitor::DisplayMode::NightVision: return "IR";
        case PreviewMonitor::DisplayMode::Thermo: return "THERMO";
        default: return "LIVE";
    }
}

void NotifyDisplayChanged(MysteriousMovementChannel channel, size_t index, PreviewMonitor::DisplayMode mode) {
    if (const auto ambience = MysteriousMovementManager::Instance())
        ambience->NotifyDisplayChanged(channel, static_cast<int>(index), mode);
}

}  // namespace

void PreviewMonitor::Show(int64_t groupId, SitePreviews::Pictures sprites) {
    // Stores the new id and compares the old one in one step. The id starts out empty, so the
    // first call always goes through.
    if (std::exchange(_shownGroupId, groupId) == groupId) return;
    // The old cycle reads _sprites by index, so it has to end before the list is replaced by one
    // that may be shorter.
    _cycleCtsHelper.Reset();
    _sprites = std::move(sprites);
    _index = 0;
    _mode = DisplayMode::Normal;
    SetActiveSafe(_noSignalObject, false);
    if (const auto ambience = MysteriousMovementManager::Instance()) ambience->NotifyStageChanged(_channel, groupId);
    if (_sprites.size() == 1) Display(0, DisplayMode::Normal);
    if (_sprites.size() > 1) RunCycleAsync(_cycleCtsHelper.Token()).Forget();
}

void PreviewMonitor::ShowNoSignal() {
    if (std::exchange(_shownGroupId, NoSignal) == NoSignal) return;
    _cycleCtsHelper.Cancel();
    _sprites.clear();
    _index = 0;
    _mode = DisplayMode::Normal;
    if (const auto ambience = MysteriousMovementManager::Instance()) ambience->NotifyStageChanged(_channel, NoSignal);
    if (const auto crt = _image->GetComponent<SimpleCRTController>()) crt->SetDisplayMode(DisplayMode::Normal);
    if (_captionTextController) _captionTextController->SetText("CAM --  NO SIGNAL");
    SetActiveSafe(_noSignalObject, true);
}

void PreviewMonitor::SetAltDisplayMode(DisplayMode mode) {
    _altDisplayMode = mode;
    if (_mode != DisplayMode::Normal && !_sprites.empty()) Display(_index, mode);
}

Task<> PreviewMonitor::RunCycleAsync(CancellationToken token) {
    // Started only for two or more pictures, so the modulo never divides by zero. Each picture
    // takes two intervals, one per look.
    for (size_t index = 0;; index = (index + 1) % _sprites.size()) {
        Display(index, DisplayMode::Normal);
        co_await Delay(_intervalSeconds, token);
        Display(index, _altDisplayMode);
        co_await Delay(_intervalSeconds, token);
    }
}

void PreviewMonitor::Display(size_t index, DisplayMode mode) {
    _index = index;
    _mode = mode;
    _image->sprite = _sprites[index];
    if (const auto crt = _image->GetComponent<SimpleCRTController>()) crt->SetDisplayMode(mode);
    // The side screens wrap round: with four pictures and index 2, two of them show pictures 3 and
    // 0.
    for (size_t side = 0; side < _sideImages.size(); ++side)
        _sideImages[side]->sprite = _sprites[(index + side + 1) % _sprites.size()];
    if (_captionTextController) _captionTextController->SetText(fmt::format("CAM {:02}  {}", index + 1, Marking(mode)));
    NotifyDisplayChanged(_channel, index, mode);
}

}  // namespace orvale
