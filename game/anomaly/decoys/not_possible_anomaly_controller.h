#pragma once

#include <optional>
#include <vector>

#include "framework/core/managers/custom_component.h"
#include "game/anomaly/context/camera_view.h"
#include "game/anomaly/context/site_surroundings.h"
#include "game/anomaly/linked/linked_animations.h"

namespace orvale {

/// A decoy: something that happens on a camera but is no anomaly, so that reporting it costs power. It lasts for a
/// time or a number of looks, and never vanishes before the player's eyes.
class NotPossibleAnomalyController : public CustomComponent {
public:
    Task<> InitializeAsync(float deltaTime) override;
    void Setup(orvale::AnomalyStageData anomalyStageData, Ref<IBackground> backgroundController,
               Ref<IAmbienceSound> ambienceSoundController);
    void Activate(bool isVisible);

    /// Never has to wait.
    Task<> UpdateAsync(float deltaTime) override;
    void Dispose() const { _animations.StopLoopAnimation(); }

    bool IsVisible(bool isInfraredMode, bool isThermographyMode) const;

    /// In the present display mode.
    bool IsVisible() const;

    /// The object shows either way, unless a subclass acts on the hooks.
    void DisplayAnomaly(bool isVisible);

    const orvale::AnomalyStageData& AnomalyStageData() const { return _stageData; }
    const AnomalyLocationData& LocationData() const { return _stageData.LocationData; }
    const Ref<IBackground>& BackgroundController() const { return _background; }
    const Ref<IAmbienceSound>& AmbienceSoundController() const { return _ambience; }

    bool IsAnomaly() const { return _isAnomaly; }
    bool IsDisplay() const { return _isDisplay; }
    bool IsViewStart() const { return _firstViewTime.has_value(); }
    int AnomalyOccurredGameMilliseconds() const { return _firstViewTime.value_or(0); }
    bool IsDifferentLocation() const { return _isDifferentLocation; }
    bool IsPassedThrough() const { return _isPassedThrough; }

    /// How often the camera has come to it.
    int PassedThroughCount() const { return _passedThroughCount; }

    /// Its time is up, and it only waits for the player to look away.
    bool IsExpiredPending() const { return _isExpiredPending; }
    bool IsExpired() const { return _isExpired; }

    AnomalyTargetRole AssignedRole = AnomalyTargetRole::Host;

protected:
    virtual void OnAnomalyOccurred(bool /*isVisible*/) {}
    virtual void OnAnomalyExpiredPending();
    virtual void OnAnomalyExpired();
    virtual void ValidAnomaly(bool /*isVisible*/) {}
    virtual void InvalidAnomaly(bool /*isVisible*/) {}

private:
    void OnDestroy() override { Dispose(); }
    void PassedThroughAnomaly();
    bool HasRunItsCourse() const;

    /// From the first sight. For both, 0 sets no limit.
    int _anomalyTimeLimitRealMilliseconds = 0;
    int _anomalyMissedCount = 0;

    /// Only those tied to `Occurrence` and `ViewStart` ever play.
    std::vector<AnomalyAnimationData> _anomalyAnimationDataList;

    orvale::AnomalyStageData _stageData;
    Ref<IBackground> _background;
    Ref<IAmbienceSound> _ambience;
    Ref<ICameraView> _view;
    LinkedAnimations _animations;
    int _timeLimitGameMilliseconds = 0;
    std::optional<int> _firstViewTime;
    int _passedThroughCount = 0;
    bool _isAnomaly = false;
    bool _isDisplay = false;
    bool _isPrevVisible = false;
    bool _isDifferentLocation = false;
    bool _isPassedThrough = false;
    bool _isExpiredPending = false;
    bool _isExpired = false;

    ORVALE_FIELDS(NotPossibleAnomalyController, CustomComponent, _anomalyTimeLimitRealMilliseconds, _anomalyMissedCount,
                  _anomalyAnimationDataList)
};

}  // namespace orvale
