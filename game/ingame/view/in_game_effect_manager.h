#pragma once

#include <map>
#include <memory>
#include <span>
#include <typeindex>

#include "engine/tasks/task.h"
#include "framework/core/managers/singleton_component.h"
#include "game/anomaly/context/camera_view.h"

namespace orvale {

/// Keeps each camera's post effects, at most one parameter set of a class, and applies those of the camera on screen.
/// The sets stay shared with whoever handed them in. To switch an effect off, hand in a set that says so: one that is
/// merely removed leaves its effect as it was.
class InGameEffectManager final : public SingletonComponent<InGameEffectManager>, public ILocationEffects {
public:
    using Effects = OrderedMap<std::type_index, std::shared_ptr<PEVolume>>;

    /// After the shift's tables have loaded. Gives every camera the profile's tape look as a set of its own: otherwise
    /// leaving one that has had static would switch the tape off for all the others.
    Task<> SetupAsync(float deltaTime);

    /// Does nothing unless the game is being played, and never has to wait.
    Task<> UpdateAsync(float deltaTime);
    void Dispose() { _locationEffects.clear(); }

    void UpdateEffect(int locationIndex, std::type_index volumeType, std::shared_ptr<PEVolume> volume) override;

    /// Gives the camera a new set that only switches the effect, and returns it to have its parameters filled in.
    template <std::derived_from<PEVolume> Volume>
    Volume& SwitchEffect(int locationIndex, bool isActive) {
        const auto volume = std::make_shared<Volume>();
        volume->active = isActive;
        UpdateEffect(locationIndex, typeid(Volume), volume);
        return *volume;
    }

    /// Without waiting for the next update.
    void ApplyEffectsToCurrentLocation(int locationIndex) const;

    /// The table's own entry; for a camera that has none, an empty one that is not kept.
    std::shared_ptr<Effects> GetEffect(int locationIndex) const;

    template <std::derived_from<PEVolume> Volume>
    void RemoveEffect(int locationIndex) {
        GetEffect(locationIndex)->erase(typeid(Volume));
    }

    template <std::derived_from<PEVolume> Volume>
    void RemoveEffectFromMultipleLocations(std::span<const int> locationIndexes) {
        for (const int locationIndex : locationIndexes) RemoveEffect<Volume>(locationIndex);
    }

private:
    bool IsDontDestroy() const override { return false; }

    std::map<int, std::shared_ptr<Effects>> _locationEffects;
    Ref<ICameraView> _cameraViewController;

    ORVALE_FIELDS(InGameEffectManager, Component)
};

}  // namespace orvale
