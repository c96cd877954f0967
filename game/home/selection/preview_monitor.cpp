#include "game/home/selection/preview_monitor.h"

#include <fmt/format.h>

#include "engine/tasks/wait.h"

namespace orvale {
namespace {

std::string_view Marking(PreviewMonitor::DisplayMode mode) {
    switch (mode) {
        case PreviewMonitor::DisplayMode::NightVision: return "IR";
        case PreviewMonitor::DisplayMode::Thermo: return "THERMO";
        default: return "LIVE";
    }
}

}  // namespace

void PreviewMonitor::Show(int64_t groupId, SitePreviews::Pictures sprites) {
    _cycleCtsHelper.Reset();
    if (const auto ambience = MysteriousMovementManager::Instance()) ambience->NotifyStageChanged(_channel, groupId);
    if (sprites.size() == 1) Display(sprites, 0, DisplayMode::Normal);
    if (sprites.size() > 1) RunCycleAsync(std::move(sprites), _cycleCtsHelper.Token()).Forget();
}

Task<> PreviewMonitor::RunCycleAsync(SitePreviews::Pictures sprites, CancellationToken token) {
    for (size_t index = 0;; index = (index + 1) % sprites.size()) {
        Display(sprites, index, DisplayMode::Normal);
        co_await Delay(_intervalSeconds, token);
        Display(sprites, index, AltDisplayMode);
        co_await Delay(_intervalSeconds, token);
    }
}

void PreviewMonitor::Display(const SitePreviews::Pictures& sprites, size_t index, DisplayMode mode) {
    _image->sprite = sprites[index];
    if (const auto crt = _image->GetComponent<SimpleCRTController>()) crt->SetDisplayMode(mode);
    for (size_t side = 0; side < _sideImages.size(); ++side)
        _sideImages[side]->sprite = sprites[(index + side + 1) % sprites.size()];
    if (_captionTextController) _captionTextController->SetText(fmt::format("CAM {:02}  {}", index + 1, Marking(mode)));
    if (const auto ambience = MysteriousMovementManager::Instance())
        ambience->NotifyDisplayChanged(_channel, static_cast<int>(index), mode);
}

}  // namespace orvale
