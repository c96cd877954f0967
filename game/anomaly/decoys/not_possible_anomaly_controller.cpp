/*
 * Runs one decoy from its hidden start to its expiry. InitializeAsync and Setup must both come
 * before Activate; after that UpdateAsync drives everything, comparing the camera's location with
 * the decoy's own to count looks, start the time limit and choose the moment to expire. Expiry has
 * two steps: a reached limit only marks the decoy as pending, and it becomes expired once the
 * camera is elsewhere. Removing the object is left to the caller.
 */
#include "game/anomaly/decoys/not_possible_anomaly_controller.h"

#include "game/anomaly/context/in_game_context.h"
#include "game/anomaly/coop/local_role.h"
#include "game/anomaly/coop/multi_add_ons.h"

namespace orvale {

Task<> NotPossibleAnomalyController::InitializeAsync(float /*deltaTime*/) {
    Owner()->SetActive(false);
    _animations.Setup(Owner(), _anomalyAnimationDataList);
    return {};
}

void NotPossibleAnomalyController::Setup(orvale::AnomalyStageData anomalyStageData,
                                         Ref<IBackground> backgroundController,
                                         Ref<IAmbienceSound> ambienceSoundController) {
    _stageData = std::move(anomalyStageData);
    _background = std::move(backgroundController);
    _ambience = std::move(ambienceSoundController);
    _view = ICameraView::Main();
    // A negative limit becomes 0, which HasRunItsCourse takes as no limit.
    _timeLimitGameMilliseconds = ShiftTime::ToGame(std::max(0, _anomalyTimeLimitRealMilliseconds));
}

void NotPossibleAnomalyController::Activate(bool isVisible) {
    Owner()->SetActive(true);
    OnAnomalyOccurred(isVisible);
    _animations.PlayAnimation(AnomalyIgnitionType::Occurrence);
    // Set last, so OnAnomalyOccurred still finds IsAnomaly() false. Until then UpdateAsync does
    // nothing.
    _isAnomaly = true;
}

Task<> NotPossibleAnomalyController::UpdateAsync(float /*deltaTime*/) {
    if (!_isAnomaly || _isExpired) return {};

    const bool isVisible = IsVisible();
    _isDifferentLocation = _view->LocationIndex() != LocationData().index;
    if (_isDifferentLocation) {
        // Leaving re-arms the count: one long look adds one, and coming back adds another.
        _isPassedThrough = false;
        if (_isExpiredPending) {
            OnAnomalyExpired();
            return {};
        }
    } else if (isVisible && !_firstViewTime) {
        _animations.PlayAnimation(AnomalyIgnitionType::ViewStart);
        _firstViewTime = ShiftTime::GameNow();
    }

    DisplayAnomaly(isVisible);
    _animations.UpdateDelayedAnimation([](int64_t /*timing*/) { return false; });
    // Counts even when the display mode or role hides the decoy. With _anomalyMissedCount at 2,
    // the second arrival makes it pending in this same update, and it expires in the first update
    // that finds the camera elsewhere.
    if (!_isPassedThrough && !_isDifferentLocation) PassedThroughAnomaly();
    if (!_isExpiredPending && HasRunItsCourse()) OnAnomalyExpiredPending();
    return {};
}

void NotPossibleAnomalyController::PassedThroughAnomaly() {
    _isPassedThrough = true;
    ++_passedThroughCount;
}

bool NotPossibleAnomalyController::HasRunItsCourse() const {
    if (_anomalyMissedCount > 0 && _passedThroughCount >= _anomalyMissedCount) return true;
    // Widened to 64 bits so that the sum cannot overflow an int.
    return _firstViewTime && _timeLimitGameMilliseconds > 0 &&
           ShiftTime::HasGameReached(int64_t{*_firstViewTime} + _timeLimitGameMilliseconds);
}

void NotPossibleAnomalyController::OnAnomalyExpiredPending() {
    _animations.StopLoopAnimation();
    _isExpiredPending = true;
    if (_isDifferentLocation) OnAnomalyExpired();
}

void NotPossibleAnomalyController::OnAnomalyExpired() {
    _animations.StopLoopAnimation();
    _isExpired = true;
}

bool NotPossibleAnomalyController::IsVisible(bool isInfraredMode, bool isThermographyMode) const {
    if (IsPartnersRole(AssignedRole) && GetComponent<RoleDependentSettings>()) return false;
    return IsShownIn(_stageData.anomalyDisplayType, isInfraredMode, isThermographyMode);
}

bool NotPossibleAnomalyController::IsVisible() const {
    const InGameContext& context = InGameContext::Instance();
    return IsVisible(context.IsInfraredMode(), context.IsThermographyMode());
}

void NotPossibleAnomalyController::DisplayAnomaly(bool isVisible) {
    const bool isDisplay = _isAnomaly && isVisible;
    // Without this the hooks would fire on every update. They run before _isDisplay changes, so
    // IsDisplay() still gives the old value inside them.
    if (std::exchange(_isPrevVisible, isVisible) == isVisible && _isDisplay == isDisplay) return;
    isDisplay ? ValidAnomaly(true) : InvalidAnomaly(isVisible);
    _isDisplay = isDisplay;
}

}  // namespace orvale
