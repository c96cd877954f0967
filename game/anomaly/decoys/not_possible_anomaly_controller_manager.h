#pragma once

#include <optional>
#include <vector>

#include "framework/core/managers/singleton_component.h"
#include "game/anomaly/decoys/not_possible_anomaly_controller.h"

namespace orvale {

/// One sort of decoy, and the cameras that it may appear on.
struct NotPossibleAnomalyData {
    /// A hidden object of the scene, copied for each appearance.
    Ref<NotPossibleAnomalyController> _template;
    int weight = 1;
    std::vector<int> locationIds;

    ORVALE_RECORD(NotPossibleAnomalyData, _template, weight, locationIds)
};

/// Makes a decoy appear every so often, in a room that the player is not watching, and clears away those that have
/// expired. In co-op each player has decoys of their own.
class NotPossibleAnomalyControllerManager : public SingletonComponent<NotPossibleAnomalyControllerManager> {
public:
    using Decoys = std::vector<Ref<NotPossibleAnomalyController>>;

    /// Takes one frame.
    Task<> SetupAsync(Ref<IAmbienceSound> ambienceSoundController, float deltaTime);
    Task<> UpdateAsync(float deltaTime);
    void Dispose();

    /// To be called when the display mode has changed.
    void RefreshAllDisplays() const;

    /// Oldest first.
    const Decoys& ActiveControllers() const { return _activeControllers; }

private:
    struct Appearance {
        size_t index = 0;
        int locationId = 0;
    };

    bool IsDontDestroy() const override { return false; }

    void ScheduleNextSpawn();
    std::optional<Appearance> DrawAppearance() const;
    bool IsWatched(const Appearance& appearance) const;
    Task<> Spawn(Appearance appearance, float deltaTime);

    int _minSpawnTimeRealMilliseconds = 10'000;
    int _maxSpawnTimeRealMilliseconds = 30'000;

    /// The rooms in the order of their cameras; decoys become their children.
    std::vector<Ref<SceneObject>> _locationList;
    std::vector<NotPossibleAnomalyData> _anomalyDataList;

    Ref<IAmbienceSound> _ambienceSoundController;
    Decoys _activeControllers;
    int64_t _nextSpawnGameMilliseconds = 0;

    /// Held back until the player looks away. A later one replaces it.
    std::optional<Appearance> _pending;

    ORVALE_FIELDS(NotPossibleAnomalyControllerManager, Component, _minSpawnTimeRealMilliseconds,
                  _maxSpawnTimeRealMilliseconds, _locationList, _anomalyDataList)
};

}  // namespace orvale
