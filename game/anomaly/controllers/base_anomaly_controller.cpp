/*
 * Runs an anomaly as a small state machine, advanced once a frame by UpdateAsync. Two flags hold
 * the phase: neither is set while it waits, _isAnomaly is set from the occurrence on, and
 * _isReported is added at the end. TryOccur makes the first step, UpdateActive does the work
 * between the two, and Reported makes the last. InitializeAsync must come first and Setup second,
 * since Setup creates the sounds that every later phase uses. The selector, the reporter and the
 * HUD are reached through the shared context, and Ignite starts the linked follow-ups and
 * animations at each moment.
 */
#include "game/anomaly/controllers/base_anomaly_controller.h"

#include "engine/maths/scalar.h"
#include "framework/core/input/click_event_manager.h"
#include "framework/core/objects/hierarchy_property_assigner.h"
#include "framework/core/objects/scene_object_ex.h"
#include "framework/core/text/value_text.h"
#include "game/anomaly/context/in_game_context.h"
#include "game/anomaly/controllers/anomaly_controller_manager.h"
#include "game/anomaly/controllers/anomaly_thermo_brightness.h"
#include "game/anomaly/coop/local_role.h"
#include "game/anomaly/linked/linked_sounds.h"
#include "game/common/game_log.h"
#include "game/effects/thermography/thermography_sprite.h"

namespace orvale {

namespace {

constexpr GameLog Logger{"BaseAnomalyController"};
constexpr std::string_view RevertedLayer = "NonAnomalyObject";
constexpr std::string_view HudLock = "Anomaly";
constexpr std::string_view PointerLock = "LeftLongClickReport_Anomalys";
// The hold time that is put back when an anomaly with a hold time of its own is reported.
constexpr float UsualHoldSeconds = 1;
constexpr Color LongHoldColor = Color::FromBytes(255, 83, 83);

InGameContext& Context() {
    return InGameContext::Instance();
}

}  // namespace

Task<> BaseAnomalyController::InitializeAsync(float /*deltaTime*/) {
    // Anomaly 12 with no report id reports as 12; a follow-up that also names 12 then shares its
    // report. This has to be settled before binding, since lookups and records use the report id.
    if (_reportAnomalyId <= 0) _reportAnomalyId = _anomalyId;
    _inserts.Setup(_anomalyInsertDataList);
    _animations.Setup(Owner(), _anomalyAnimationDataList);
    _multiSettings = Owner()->GetComponents<MultiAdditionalSettingsBase>();
    _multiListeners = Owner()->GetComponents<MultiAnomalyListenerBase>();

    if (_isSelectorExclusion) Context().AnomalySelector->RegisterExclusionAnomalyIds(_anomalyId);
    if (HasPairAnomaly()) Context().AnomalySelector->RegisterPairAnomalyId(_anomalyId, _pairAnomalyId);

    // Stands before the early return, so that dummies are hidden even when there is no main
    // object.
    SetDummiesActive(false);
    if (!_anomalyObject) return {};
    // The object gets its id before the dummies are linked to it.
    _anomalyObject->CreateUniqueId();
    for (const auto& dummy : _dummyObjectList) {
        if (dummy) dummy->SetDummy(*_anomalyObject);
    }
    for (const auto& object : CollectAnomalyObjects()) {
        // The main object has been checked, but the dummy list may have empty places, and a kind
        // may supply its own list.
        if (!object) continue;
        if (const auto brightness = object->GetComponent<AnomalyThermoBrightness>()) {
            _thermoBrightnessList.push_back(brightness);
        }
        // Glitch sprites are sought among the children as well, inactive ones included, so parts
        // that appear later follow the mode too. The brightness component is looked for on the
        // object itself.
        const auto glitches = object->Owner()->GetComponentsInChildren<IThermographySprite>(Inactive::Include);
        _thermoGlitchList.insert(_thermoGlitchList.end(), glitches.begin(), glitches.end());
    }
    return {};
}

std::vector<Ref<AnomalyObject>> BaseAnomalyController::CollectAnomalyObjects() const {
    std::vector objects{_anomalyObject};
    objects.insert(objects.end(), _dummyObjectList.begin(), _dummyObjectList.end());
    return objects;
}

// A second call replaces the first binding, sounds included, but leaves the anomaly's phase alone.
void BaseAnomalyController::Setup(orvale::AnomalyStageData anomalyStageData, Ref<IBackground> backgroundController,
                                  Ref<IAmbienceSound> ambienceSoundController,
                                  Asset<SO_InGameAnomalySound> anomalySound) {
    _stageData = std::move(anomalyStageData);
    _background = std::move(backgroundController);
    _ambience = std::move(ambienceSoundController);
    // LocationData() reads _stageData, so the stage data must be assigned before this line.
    _sounds = std::make_shared<LinkedSounds>(_anomalyExternalSoundDataList, _anomalySoundDataList, LocationData().index,
                                             std::move(anomalySound));
    // Negative times count as 0. The limits are kept in game time because they are compared with
    // the game clock.
    _timeLimitGameMilliseconds = ShiftTime::ToGame(std::max(0, _anomalyTimeLimitRealMilliseconds));
    _reportLockGameMilliseconds = ShiftTime::ToGame(std::max(0, _anomalyReportLockRealMilliseconds));
}

// Can run on a controller that was never bound, whose _sounds is still null, and can run twice:
// once from the manager and once from OnDestroy.
void BaseAnomalyController::Dispose() {
    _animations.StopLoopAnimation();
    Cleanup();
    _shakes.StopShak(_anomalyCameraShakeDataList);
    if (_sounds) _sounds->Dispose();
}

const Ref<ICameraView>& BaseAnomalyController::CameraViewController() {
    // Looked up on first use and then kept; while none is found, each call tries again.
    if (!_view) _view = ICameraView::Main();
    return _view;
}

Task<> BaseAnomalyController::UpdateAsync(float /*deltaTime*/) {
    const bool isThermographyMode = Context().IsThermographyMode();
    const bool isVisible = IsVisible(Context().IsInfraredMode(), isThermographyMode);
    // Runs in every phase, so the sprites follow thermography before the occurrence and after the
    // report too.
    ApplyThermoBrightness(isThermographyMode);

    if (!_isAnomaly || _isReported) {
        // Follow-ups armed by the report itself fire from here, since UpdateActive no longer runs
        // once _isReported is set.
        UpdateDelayedInsertAnomaly();
        UpdateBeforeAnomaly(isVisible);
    }
    if (_isReported) {
        _sounds->StopSe();
        return {};
    }

    _isDifferentLocation = CameraViewController()->LocationIndex() != LocationData().index;
    // Leaving the room clears the mark, so that the next arrival counts as a new visit.
    if (_isDifferentLocation) _isPassedThrough = false;
    // An anomaly that occurs goes through its first active update in the same frame.
    if (_isAnomaly || TryOccur(isVisible)) UpdateActive(isVisible);
    return {};
}

bool BaseAnomalyController::TryOccur(bool isVisible) {
    const IAnomalySelector& selector = *Context().AnomalySelector;
    if (!selector.IsSelectedAnomaly(_anomalyId)) return false;
    // An anomaly may not change the room under the player's eyes, so a drawn one waits until the
    // camera is elsewhere. An inserted one may occur in full view.
    if (!_isDifferentLocation && !selector.IsInsertedAnomaly(_anomalyId)) return false;
    // A follow-up that falls due after the report it shares would count against the player, unseen, for the whole
    // night.
    if (Context().AnomalyReporter->IsReported(_reportAnomalyId)) return false;
    // An event is put off, not lost: the test is made again on the next frame.
    if (_isEvent && Context().UIHandler->IsCameraInoperable()) return false;
    if (_isEvent && !IsEventController()) {
        Logger.Error("It's not an abnormal event controller.");
        return false;
    }

    PreparationAnomaly(isVisible);
    // An event files no record and also keeps its layer, because FileOccurrence makes both
    // changes.
    if (!_isEvent) FileOccurrence();
    _sounds->PlayOccurrenceExternalAnomalySE().Forget();
    Ignite(AnomalyIgnitionType::Occurrence);
    // Ignited already here, because what belongs to this moment waits for the progress of a hold,
    // which HasHoldReached measures.
    Ignite(AnomalyIgnitionType::Reporting);
    // Set last, so IsAnomaly() is still false inside PreparationAnomaly and SetAnomalyData.
    _isAnomaly = true;
    return true;
}

void BaseAnomalyController::FileOccurrence() {
    HierarchyPropertyAssigner::SetLayerRecursively(Owner(), ReportableLayer);

    AnomalyData record = BuildActiveAnomalyData();
    record.anomalyObject = _anomalyObject;
    record.sortingOrder = _anomalyObject ? _anomalyObject->SortingOrder() : 0;
    record.SetDummyObjectList(_dummyObjectList);
    record.detectRadius = _detectRadius;
    record.occurrenceMillisecond = ShiftTime::RealNow();
    // The hook comes after all the fields are filled, so a kind can override any of them; after
    // the move below the record belongs to the reporter.
    SetAnomalyData(record);
    Context().AnomalyReporter->Add(std::move(record));
}

void BaseAnomalyController::UpdateActive(bool isVisible) {
    // Happens once, and before the display below, so the locks are on and ViewStartAnomaly has run
    // by the time the change is first shown to the player.
    if (!_isVisualViewStarted && !_isDifferentLocation && isVisible) StartView();
    UpdateReportLock();
    DisplayAnomaly(isVisible);
    UpdateAnomaly(isVisible);

    UpdateDelayedInsertAnomaly();
    _animations.UpdateDelayedAnimation(
        [this](int64_t timing) { return HasHoldReached("ReportingDelayedAnimation", timing); });
    // Once per visit. The count starts at -1, so the first arrival makes it 0 and the second 1.
    if (!_isPassedThrough && !_isDifferentLocation) PassedThroughAnomaly(isVisible);
    NotifyListenersOfHold();

    // Checked after the display and the hooks, so they still run in the frame in which the report
    // is noticed.
    if (Context().AnomalyReporter->IsReported(_reportAnomalyId)) Reported();
    UpdateTimeLimit();
}

void BaseAnomalyController::StartView() {
    SetControlsRestricted(true);
    if (_reportLockGameMilliseconds > 0) SetReportLocked(true);

    ViewStartAnomaly(true);
    _sounds->PlayViewStartAnomalySE().Forget();
    _shakes.PlayViewStartAnomalyCameraShak(_anomalyCameraShakeDataList);
    Ignite(AnomalyIgnitionType::ViewStart);

    // On a host the time may already be set by the guest's notice; the earlier one is kept.
    if (!_firstViewTime) _firstViewTime = ShiftTime::GameNow();
    _isVisualViewStarted = true;
    for (const auto& listener : _multiListeners) listener->OnDisplayStart(*this);
}

void BaseAnomalyController::UpdateReportLock() {
    // The lock is set only in StartView, which also makes sure of _firstViewTime, so the value is
    // present here. The sum is made in 64 bits so that it cannot overflow an int. First seen at
    // 60000 with a lock of 5000, reporting opens at 65000.
    if (!_isReportLock || !ShiftTime::HasGameReached(int64_t{*_firstViewTime} + _reportLockGameMilliseconds)) return;
    Ignite(AnomalyIgnitionType::ReportUnlock);
    SetReportLocked(false);
}

// A kind that overrides this must call it. Otherwise the visit is never marked, and UpdateActive
// calls the hook on every frame spent in the room.
void BaseAnomalyController::PassedThroughAnomaly(bool /*isVisible*/) {
    _isPassedThrough = true;
    ++_passedThroughCount;
}

void BaseAnomalyController::NotifyListenersOfHold() {
    if (_multiListeners.empty()) return;
    const bool isTop = Context().AnomalyReporter->IsTopReportingCandidate(_reportAnomalyId);
    // Listeners hear of changes only. The stored value starts as false, so an end is never
    // announced without a start.
    if (std::exchange(_wasTopReportingCandidate, isTop) == isTop) return;
    for (const auto& listener : _multiListeners) isTop ? listener->OnReportingStart() : listener->OnReportingEnd();
}

void BaseAnomalyController::UpdateTimeLimit() {
    if (!_firstViewTime || _timeLimitGameMilliseconds < 1) return;

    const Ref<IMultiAnomalySync>& sync = Context().MultiSync;
    const int now = ShiftTime::GameNow();
    // A guest does not judge the limit itself; it tells the host that the anomaly has been seen.
    // After a notice at 5000 the frames up to 5999 send nothing, and the next goes out from 6000.
    if (sync && !sync->IsHost()) {
        if (_lastViewStartNotifyMs && now - *_lastViewStartNotifyMs < ViewStartRenotifyMs) return;
        _lastViewStartNotifyMs = now;
        sync->NotifyAnomalyViewStart(_reportAnomalyId);
    } else if (now - *_firstViewTime >= _timeLimitGameMilliseconds) {
        Context().AnomalyReporter->SetReceptionClosed(true);
        Context().IsAnomalyTimeLimit = true;
    }
}

// Also called by InsertAnomaly when a follow-up replaces this anomaly, which is why visibility is
// worked out here and not passed in.
void BaseAnomalyController::Reported() {
    Ignite(AnomalyIgnitionType::ReportComplete);
    _animations.StopLoopAnimation();
    _sounds->StopSe();
    _shakes.StopShak(_anomalyCameraShakeDataList);

    HierarchyPropertyAssigner::SetLayerRecursively(Owner(), RevertedLayer);
    RevertAnomaly(IsVisible(Context().IsInfraredMode(), Context().IsThermographyMode()));
    SetDummiesActive(false);
    SetControlsRestricted(false);
    _isReported = true;
    // A report can end the anomaly before its lock runs out. UpdateReportLock does not run after
    // this, so without this line clicks would stay locked.
    if (_isReportLock) SetReportLocked(false);
}

// The same settings are tested when restricting and when releasing, so a release touches only what
// this anomaly can have changed. A hold time of 0 leaves the hold and the click effect alone.
void BaseAnomalyController::SetControlsRestricted(bool isRestricted) const {
    IInGameUIHandler& hud = *Context().UIHandler;
    if (_isUseCameraLock) hud.SetCameraLocked(HudLock, isRestricted);
    if (_isUseInfraredLock) hud.SetInfraredLocked(HudLock, isRestricted);
    if (_clickHoldTime <= 0) return;

    ClickEventManager::Instance()->SetHoldTime(isRestricted ? _clickHoldTime : UsualHoldSeconds);
    hud.SetEnableClickEffectGlitching(isRestricted);
    isRestricted ? hud.SetClickEffectColor(LongHoldColor) : hud.ResetClickEffectColor();
}

void BaseAnomalyController::SetReportLocked(bool isLocked) {
    _isReportLock = isLocked;
    ClickEventManager::Instance()->SetClickLock(PointerLock, isLocked);
}

void BaseAnomalyController::SetDummiesActive(bool isActive) const {
    for (const auto& dummy : _dummyObjectList) SetActiveSafe(dummy, isActive);
}

// Depends on the bound row's display type. The camera's place is not considered; callers that care
// test _isDifferentLocation.
bool BaseAnomalyController::IsVisible(bool isInfraredMode, bool isThermographyMode) const {
    return !IsHiddenByRole() && IsShownIn(_stageData.anomalyDisplayType, isInfraredMode, isThermographyMode);
}

// Applies when the assigned role is the partner's. Without a multi lock the anomaly stays hidden;
// with one, it appears as soon as any listener says that it is unlocked.
bool BaseAnomalyController::IsHiddenByRole() const {
    if (!HasMultiAdditionalSettings<RoleDependentSettings>() || !IsPartnersRole(AssignedRole)) return false;
    const bool isMultiLock = std::ranges::any_of(_multiSettings, [](const auto& settings) {
        return settings->SettingsName() == MultiAdditionalSettingsBase::MultiLockName;
    });
    const auto isUnlocked = [](const auto& listener) { return listener->IsUnlockedForDisplay(); };
    return !isMultiLock || std::ranges::none_of(_multiListeners, isUnlocked);
}

void BaseAnomalyController::DisplayAnomaly(bool isVisible) {
    const bool isDisplay = _isAnomaly && isVisible;
    // Hooks run only on a change. Both values are compared, because an anomaly can occur while its
    // visibility stays the same. The exchange stands first so that the new visibility is stored in
    // any case.
    if (std::exchange(_isPrevVisible, isVisible) == isVisible && _isDisplay == isDisplay) return;
    isDisplay ? ValidAnomaly(true) : InvalidAnomaly(isVisible);
    SetDummiesActive(isVisible);
    _isDisplay = isDisplay;
}

void BaseAnomalyController::ApplyThermoBrightness(bool isThermographyMode) {
    for (const auto& brightness : _thermoBrightnessList) brightness->Apply(isThermographyMode);
    for (const auto& glitch : _thermoGlitchList) glitch->SetThermographyMode(isThermographyMode);
}

void BaseAnomalyController::Ignite(AnomalyIgnitionType type) {
    _inserts.Arm(type);
    _animations.PlayAnimation(type);
}

void BaseAnomalyController::UpdateDelayedInsertAnomaly() {
    _inserts.FireDue([this](int64_t timing) { return HasHoldReached("ReportingInsertAnomaly", timing); },
                     [this](const AnomalyInsertData& insert) { InsertAnomaly(insert); });
}

void BaseAnomalyController::InsertAnomaly(const AnomalyInsertData& insert) {
    if (insert.isCancelHold) ClickEventManager::Instance()->CancelHold();
    if (insert.isDestoryPrevAnomaly) {
        // The old change is reverted and its record removed before the follow-up is handed to the
        // selector.
        Reported();
        Context().AnomalyReporter->RemoveActiveAnomaly(_reportAnomalyId);
    }

    // A follow-up that only one player sees goes to the other one.
    const bool isForGuest = LocalRole() && AssignedRole == AnomalyTargetRole::Host &&
                            AnomalyControllerManager::Instance()->IsRoleDependent(insert.anomalyId);
    // The guest is named only in co-op, when this anomaly is the host's and the follow-up depends
    // on a role. A follow-up that is not bound counts as independent, and so goes to the host.
    Context().AnomalySelector->InsertAnomaly(insert.anomalyId, 0,
                                             isForGuest ? AnomalyTargetRole::Guest : AnomalyTargetRole::Host);
}

bool BaseAnomalyController::HasHoldReached(std::string_view what, int64_t thousandths) const {
    if (!Context().AnomalyReporter->IsReportingCandidate(_reportAnomalyId)) return false;
    const float progress = ClickEventManager::Instance()->GetHoldProgress();
    // A timing of 0 still needs a hold that has begun.
    if (progress <= 0) return false;

    // Progress is compared in whole thousandths, rounded down: 0.4567 gives 456, which reaches a
    // timing of 450 but not one of 457.
    const int held = Truncate(progress * 1000);
    Logger.Info("{} : IgnitionTiming : {} -> HoldProgress : {}, holdTime : {}, isShouldPlay : {}", what, thousandths,
                progress, held, ToText(held >= thousandths));
    return held >= thousandths;
}

AnomalyData BaseAnomalyController::BuildActiveAnomalyData() const {
    return {
        .type = AnomalyType(),
        .locationData = LocationData(),
        .anomalyStageData = _stageData,
        .anomalyId = _anomalyId,
        .reportAnomalyId = _reportAnomalyId,
        .priority = _stageData.priority,
        .descriptionRawTextId = _descriptionRawTextId,
        .salaryBonusId = _stageData.salaryBonusId,
        .pairAnomalyId = _pairAnomalyId,
    };
}

AnomalyData BaseAnomalyController::BuildReportedAnomalyData(int occurrenceMillisecond, int reportingMillisecond) const {
    AnomalyData record = BuildActiveAnomalyData();
    record.occurrenceMillisecond = occurrenceMillisecond;
    record.reportingMillisecond = reportingMillisecond;
    return record;
}

void BaseAnomalyController::MarkViewStartForHostTimeLimit() {
    // Leaves _isVisualViewStarted alone, so the host's own first sight still runs StartView with
    // its locks and effects.
    if (_isAnomaly && !_isReported && !_firstViewTime) _firstViewTime = ShiftTime::GameNow();
}

void BaseAnomalyController::MarkReportedWithoutOccurrence() {
    // Setting both flags skips the active phase: TryOccur is never reached, and there is nothing
    // to revert. An anomaly that has already occurred here is left to end through Reported.
    if (!_isAnomaly) _isAnomaly = _isReported = true;
}

}  // namespace orvale
