/*
 * Passes initialisation, updates and monitor reports on to the controllers of the scene, skipping
 * unset ones. Controllers are initialised one after another. A monitor's site should be reported
 * after that, because Change copies the element list, and hauntings added later would not be in
 * the copy.
 */
#include "game/home/ambience/mysterious_movement_manager.h"

namespace orvale {

Task<> MysteriousMovementManager::InitializeAsync(float deltaTime) {
    std::vector<Ref<CustomComponent>> controllers(_commonControllers.begin(), _commonControllers.end());
    controllers.insert(controllers.end(), _staticCommonControllers.begin(), _staticCommonControllers.end());
    for (const auto& [channel, monitor] : _monitors) controllers.emplace_back(monitor);
    for (const auto& controller : controllers) {
        if (controller) co_await controller->InitializeAsync(deltaTime);
    }
}

Task<> MysteriousMovementManager::UpdateAsync(float deltaTime) {
    // The other kinds need no update: static controllers draw during initialisation, and monitors
    // act on reports.
    for (const auto& controller : _commonControllers) {
        if (controller) co_await controller->UpdateAsync(deltaTime);
    }
}

void MysteriousMovementManager::NotifyStageChanged(MysteriousMovementChannel channel, int64_t groupId) {
    if (const auto monitor = GetMonitor(channel)) monitor->Change(groupId);
}

void MysteriousMovementManager::NotifyDisplayChanged(MysteriousMovementChannel channel, int spriteIndex,
                                                     SimpleCRTController::DisplayMode displayMode) {
    if (const auto monitor = GetMonitor(channel)) monitor->SetCurrentDisplay(spriteIndex, displayMode);
}

Ref<MysteriousMovementMonitorController> MysteriousMovementManager::GetMonitor(
    MysteriousMovementChannel channel) const {
    // A channel without a monitor gives null, and the notify methods then drop the report.
    return _monitors.TryGetValue(channel).value_or(nullptr);
}

}  // namespace orvale
