#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/assets/asset.h"
#include "game/anomaly/context/camera_view.h"
#include "game/anomaly/context/site_surroundings.h"
#include "game/anomaly/controllers/anomaly_handler.h"
#include "game/anomaly/coop/multi_add_ons.h"
#include "game/anomaly/linked/linked_animations.h"
#include "game/anomaly/linked/linked_inserts.h"
#include "game/anomaly/linked/linked_shakes.h"
#include "game/common/records/anomaly_object.h"

namespace orvale {

class AnomalyThermoBrightness;
class LinkedSounds;
class IThermographySprite;
struct SO_InGameAnomalySound;

/// One anomaly placed in a site's scene, through its whole life: it waits to be selected, occurs while the player
/// looks elsewhere, is seen, and is reverted once reported. The kinds fill in the hooks of `IAnomalyHandler`.
/// Its touchable objects are its own object's direct children.
class BaseAnomalyController : public CustomComponent, public IAnomalyHandler {
public:
    /// The layer that reports look at.
    static constexpr std::string_view ReportableLayer = "AnomalyObject";

    /// The least game time between two of a guest's notices that it has seen the anomaly.
    static constexpr int ViewStartRenotifyMs = 1000;

    Task<> InitializeAsync(float deltaTime) override;

    /// Binds it to a row of the tables. Only a bound controller may be updated.
    void Setup(orvale::AnomalyStageData anomalyStageData, Ref<IBackground> backgroundController,
               Ref<IAmbienceSound> ambienceSoundController, Asset<SO_InGameAnomalySound> anomalySound);

    /// Never has to wait.
    Task<> UpdateAsync(float deltaTime) override;

    /// Ends all that it has under way.
    void Dispose();

    bool IsVisible(bool isInfraredMode, bool isThermographyMode) const;
    void DisplayAnomaly(bool isVisible);

    int AnomalyId() const { return _anomalyId; }
    int ReportAnomalyId() const { return _reportAnomalyId; }
    int PairAnomalyId() const { return _pairAnomalyId; }
    bool HasPairAnomaly() const { return _pairAnomalyId > 0; }
    bool IsExistsDummyObject() const { return !_dummyObjectList.empty(); }
    const orvale::AnomalyStageData& AnomalyStageData() const { return _stageData; }
    const AnomalyLocationData& LocationData() const { return _stageData.LocationData; }

    /// It has occurred. That stays so after the report.
    bool IsAnomaly() const { return _isAnomaly; }
    bool IsDisplay() const { return _isDisplay; }
    bool IsReported() const { return _isReported; }

    /// It has been seen, by this player or by the host's guest, at `AnomalyOccurredGameMilliseconds`.
    bool IsViewStart() const { return _firstViewTime.has_value(); }
    int AnomalyOccurredGameMilliseconds() const { return _firstViewTime.value_or(0); }

    bool IsDifferentLocation() const { return _isDifferentLocation; }
    bool IsPassedThrough() const { return _isPassedThrough; }

    /// The camera's visits since the occurrence, less one.
    int PassedThroughCount() const { return _passedThroughCount; }

    const Ref<ICameraView>& CameraViewController();
    const Ref<IBackground>& BackgroundController() const { return _background; }
    const Ref<IAmbienceSound>& AmbienceSoundController() const { return _ambience; }

    /// Records that name no objects, for what is known only from the partner.
    AnomalyData BuildActiveAnomalyData() const;
    AnomalyData BuildReportedAnomalyData(int occurrenceMillisecond, int reportingMillisecond) const;

    /// The guest has seen it, so the host starts its time limit.
    void MarkViewStartForHostTimeLimit();

    /// The partner has reported it before it could occur here, so it never will.
    void MarkReportedWithoutOccurrence();

    const std::vector<Ref<MultiAdditionalSettingsBase>>& MultiAdditionalSettings() const { return _multiSettings; }

    template <class T>
    Ref<T> GetMultiAdditionalSettings() const {
        for (const auto& settings : _multiSettings) {
            if (const Ref<T> found = settings.template As<T>()) return found;
        }
        return nullptr;
    }

    template <class T>
    bool HasMultiAdditionalSettings() const {
        return static_cast<bool>(GetMultiAdditionalSettings<T>());
    }

    /// Counts only beside `RoleDependentSettings`.
    AnomalyTargetRole AssignedRole = AnomalyTargetRole::Host;

protected:
    void OnDestroy() override { Dispose(); }
    void PassedThroughAnomaly(bool isVisible) override;

    /// All that takes on the anomaly's look in thermography.
    virtual std::vector<Ref<AnomalyObject>> CollectAnomalyObjects() const;

    /// Whether this is a controller that can run a scripted event.
    virtual bool IsEventController() const { return false; }

    Ref<AnomalyObject> _anomalyObject;

private:
    bool TryOccur(bool isVisible);
    void FileOccurrence();
    void UpdateActive(bool isVisible);
    void StartView();
    void UpdateReportLock();
    void NotifyListenersOfHold();
    void UpdateTimeLimit();
    void Reported();

    /// The restrictions that last from the first sight to the report.
    void SetControlsRestricted(bool isRestricted) const;
    void SetReportLocked(bool isLocked);
    void SetDummiesActive(bool isActive) const;
    bool IsHiddenByRole() const;
    void ApplyThermoBrightness(bool isThermographyMode);

    /// Arms the follow-ups and starts the animations of a moment.
    void Ignite(AnomalyIgnitionType type);
    void UpdateDelayedInsertAnomaly();
    void InsertAnomaly(const AnomalyInsertData& insert);
    bool HasHoldReached(std::string_view what, int64_t thousandths) const;

    int _anomalyId = 0;

    /// The anomaly's own id unless it is set.
    int _reportAnomalyId = 0;
    int _descriptionRawTextId = 0;
    float _detectRadius = 0;

    /// It is never drawn, and occurs only as a follow-up or an event.
    bool _isSelectorExclusion = false;
    std::vector<Ref<AnomalyObject>> _dummyObjectList;
    int _pairAnomalyId = 0;
    bool _isEvent = false;

    /// What the first sight brings on; a time of 0 brings nothing. The hold is in seconds.
    bool _isUseCameraLock = false;
    bool _isUseInfraredLock = false;
    int _anomalyReportLockRealMilliseconds = 0;
    float _clickHoldTime = 0;
    int _anomalyTimeLimitRealMilliseconds = 0;

    std::vector<AnomalyCameraShakeData> _anomalyCameraShakeDataList;
    std::vector<AnomalyExternalSoundData> _anomalyExternalSoundDataList;
    std::vector<AnomalySoundData> _anomalySoundDataList;
    std::vector<AnomalyInsertData> _anomalyInsertDataList;
    std::vector<AnomalyAnimationData> _anomalyAnimationDataList;

    orvale::AnomalyStageData _stageData;
    Ref<IBackground> _background;
    Ref<IAmbienceSound> _ambience;
    Ref<ICameraView> _view;
    int _timeLimitGameMilliseconds = 0;
    int _reportLockGameMilliseconds = 0;

    bool _isAnomaly = false;
    bool _isDisplay = false;
    bool _isReported = false;
    bool _isPrevVisible = false;
    bool _isDifferentLocation = false;
    bool _isPassedThrough = false;
    int _passedThroughCount = -1;
    std::optional<int> _firstViewTime;
    bool _isVisualViewStarted = false;
    bool _isReportLock = false;

    LinkedInserts _inserts;
    LinkedAnimations _animations;
    LinkedShakes _shakes;
    std::shared_ptr<LinkedSounds> _sounds;

    std::vector<Ref<MultiAdditionalSettingsBase>> _multiSettings;
    std::vector<Ref<MultiAnomalyListenerBase>> _multiListeners;
    bool _wasTopReportingCandidate = false;
    std::optional<int> _lastViewStartNotifyMs;

    std::vector<Ref<AnomalyThermoBrightness>> _thermoBrightnessList;
    std::vector<Ref<IThermographySprite>> _thermoGlitchList;

    ORVALE_FIELDS(BaseAnomalyController, CustomComponent, _anomalyId, _reportAnomalyId, _descriptionRawTextId,
                  _anomalyObject, _detectRadius, _isSelectorExclusion, _dummyObjectList, _pairAnomalyId, _isEvent,
                  _isUseCameraLock, _isUseInfraredLock, _anomalyReportLockRealMilliseconds, _clickHoldTime,
                  _anomalyTimeLimitRealMilliseconds, _anomalyCameraShakeDataList, _anomalyExternalSoundDataList,
                  _anomalySoundDataList, _anomalyInsertDataList, _anomalyAnimationDataList)
};

}  // namespace orvale
