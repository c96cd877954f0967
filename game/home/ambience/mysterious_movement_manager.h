#pragma once

#include "framework/core/managers/singleton_component.h"
#include "game/home/ambience/mysterious_movement_controllers.h"

namespace orvale {

BOOST_DEFINE_FIXED_ENUM_CLASS(MysteriousMovementChannel, int32_t, Monitor1, Monitor2)

/// The small wrong things of a home scene, in the room and on its preview monitors. They change only what is on screen.
class MysteriousMovementManager final : public SingletonComponent<MysteriousMovementManager> {
public:
    Task<> InitializeAsync(float deltaTime);
    Task<> UpdateAsync(float deltaTime);

    /// A monitor reports its site, and then each picture and look that it shows.
    void NotifyStageChanged(MysteriousMovementChannel channel, int64_t groupId);
    void NotifyDisplayChanged(MysteriousMovementChannel channel, int spriteIndex,
                              SimpleCRTController::DisplayMode displayMode);
    Ref<MysteriousMovementMonitorController> GetMonitor(MysteriousMovementChannel channel) const;

private:
    bool IsDontDestroy() const override { return false; }

    std::vector<Ref<MysteriousMovementStaticCommonController>> _staticCommonControllers;
    std::vector<Ref<MysteriousMovementCommonController>> _commonControllers;
    SerializableDictionary<MysteriousMovementChannel, Ref<MysteriousMovementMonitorController>> _monitors;

    ORVALE_FIELDS(MysteriousMovementManager, SingletonComponent, _staticCommonControllers, _commonControllers,
                  _monitors)
};

}  // namespace orvale
