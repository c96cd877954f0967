/*
 * Holds the steps from which a shift is built: preparation, the checks of a frame, the end of play
 * and its record. `PrepareSiteAsync`, `PrepareAnomaliesAsync` and `BeginPlayAsync` run in that
 * order, since the later ones use the camera, tables and clock that the first sets up.
 * `_inGameSceneData` is taken once and then read by the loading, the tips and the record. At the
 * end `EndPlay` changes the flags, `StopShift` takes the shift's systems down, `Judge` and
 * `RecordProgress` fill the result, and `UnloadSiteAsync` comes last.
 */
#include "game/ingame/flow/shift_scene_entry.h"

#include <stdexcept>

#include "engine/render/pictures_ahead.h"
#include "engine/tasks/wait.h"
#include "engine/time/time.h"
#include "framework/core/input/click_event_manager.h"
#include "framework/core/input/gui_helper.h"
#include "framework/core/input/key_event_manager.h"
#include "framework/core/objects/layer_mask_helper.h"
#include "framework/core/save/save_file.h"
#include "framework/core/scenes/scene_manager.h"
#include "framework/core/scenes/transition.h"
#include "framework/core/state/game_manager.h"
#include "framework/media/audio/audio_manager.h"
#include "framework/media/camera/camera_manager.h"
#include "game/anomaly/context/in_game_context.h"
#include "game/anomaly/context/shift_time.h"
#include "game/anomaly/controllers/anomaly_controller_manager.h"
#include "game/anomaly/decoys/not_possible_anomaly_controller_manager.h"
#include "game/anomaly/registry/anomaly_manager.h"
#include "game/anomaly/scheduler/anomaly_selector.h"
#include "game/anomaly/tables/in_game_master_manager.h"
#include "game/common/developer/runtime_environment_resolver.h"
#include "game/common/game_log.h"
#include "game/common/master_manager.h"
#include "game/common/options/option_manager.h"
#include "game/common/stages/stage_keys.h"
#include "game/ingame/achievements/achievement_manager.h"
#include "game/ingame/hud/in_game_ui_manager.h"
#include "game/ingame/view/in_game_effect_manager.h"
#include "game/widgets/scene_setup.h"

namespace orvale {
namespace {

constexpr int GameHour = 3'600'000;
constexpr int ChimedHours = 4;
constexpr float ChimeInterval = 1.5f;
constexpr float ReportHoldTime = 1;
// Locking and releasing the camera must use the same tag, or the camera would stay locked after
// the finger is lifted.
constexpr const char* RestingFingerTag = "Click";

/// What the save holds for a stage that has been played to its end.
constexpr int StagePlayed = 1;
// Once this is stored, `RecordProgress` leaves it alone, so a later loss does not take the clear
// away.
constexpr int StageCleared = 2;

// Strikes once per hour, so 3 gives three strokes with a pause after each, and 0 gives silence.
// The arguments are taken by value because the caller forgets the task and returns before the
// strokes are done.
Task<> ChimeAsync(int hour, CancellationToken token) {
    for (int stroke = 0; stroke < hour; ++stroke) {
        co_await AudioManager::Instance()->PlayAsync(AudioKind::Se, AudioLoadType::Key, "IngameTimePartition");
        co_await Delay(ChimeInterval, token);
    }
}

}  // namespace

Task<> ShiftSceneEntry::AwakeEntryAsync() {
    // What the home screen kept, every site's previews among it, is not seen in a shift and is loaded again after it.
    // Let it go before the site's own pictures come, rather than hold both, with the renderer's copies of them.
    AddressableManager::Instance().DisposeAll();
    co_await SceneEntryBase::AwakeEntryAsync();
    // Stays in force under this tag throughout the preparation, until `BeginPlayAsync` or the
    // handling of a failed start lifts it.
    GameManager::Instance().Pause(PreparationTag, true);
    SceneManager::Instance().SetLoadAction({});
    co_await AudioManager::Instance()->Setup();
}

Task<> ShiftSceneEntry::PrepareSiteAsync() {
    AudioManager::Instance()->AllStopAudio(AudioKind::Se);
    Transition::Instance()->SetFadeValue(1);
    _sceneLockObject->SetActive(true);
    _frameObject->SetActive(true);
    // Replaces the whole context: fields not named here go back to their defaults, so `IsRetire`
    // or `IsAnomalyTimeLimit` from an earlier shift cannot end or judge this one.
    InGameContext::Instance() = {.AnomalyReporter = AnomalyManager::Instance(),
                                 .UIHandler = InGameUIManager::Instance(),
                                 .AnomalySelector = AnomalySelector::Instance()};

    co_await PrepareClockAsync();
    co_await SceneSetup::SetupAsync();
    ClickEventManager::Instance()->Setup();
    ClickEventManager::Instance()->SetHoldTime(ReportHoldTime);
    KeyEventManager::Instance()->Setup();
    GameManager::Instance().AddPlayCount();

    // Must come before `LoadSiteAsync`, which takes the stage, its tables and the address of its
    // scene from this data.
    _inGameSceneData = TakeHandOver();
    co_await LoadSiteAsync();

    _cameraShake = CameraManager::Instance()->GetCameraComponent<CameraShake>("Main");
    _cameraShake->SetIsUpdate(true);
    _cameraViewController = CameraManager::Instance()->GetCameraComponent<CameraViewController>("Main");
    _cameraViewController->Setup(1);
    // Needs the stage name from the tables and the camera view set up just above. It throws for a
    // site without room tone, which ends the preparation.
    co_await _inGameAmbienceSoundController->SetupAsync(InGameMasterManager::Instance().StageName(),
                                                        _inGameSceneData.ambienceSoundStartAt,
                                                        _inGameSceneData.ambienceSoundEndAt, _cameraViewController);
    co_await InGameUIManager::Instance()->SetupAsync(Time::DeltaTime(), _cameraViewController, _cameraShake);
}

// Prepares the clock without starting it. `BeginPlayAsync` does that, so the time spent on loading
// is not taken from the shift.
Task<> ShiftSceneEntry::PrepareClockAsync() {
    TimeManager& timers = TimeManager::Instance();
    timers.Setup();
    co_await timers.PreparationAsync(ShiftClock, _gameHours, _realMilliseconds);
    timers.AddThresholdCallback(
        ShiftClock, {.type = TimeType::Game,
                     .thresholdMilliseconds = GameHour,
                     .callback = [token = DestroyToken()](int, int hour) { ChimeAsync(hour, token).Forget(); },
                     .maxInvokeCount = ChimedHours});
}

// Prefers the stage handed over by the previous scene. In a developer's environment the debug
// fields stand in for it, so that the scene can be started directly; elsewhere a missing stage is
// an error, and the shift does not begin.
InGameSceneData ShiftSceneEntry::TakeHandOver() const {
    if (const auto handedOver = SceneManager::Instance().TryGetData<InGameSceneData>()) return *handedOver;
    if (!RuntimeEnvironmentResolver::IsDev()) throw std::runtime_error("No stage has been chosen.");

    const StageListMaster& stages = MasterManager::Instance().StageListMaster();
    InGameSceneData shift;
    shift.SetData(FallbackMode(_debugDifficultyLevel), _debugGroupId, _debugDifficultyLevel, "",
                  stages.GetStageByStageId(_debugGroupId, _debugDifficultyLevel));
    return shift;
}

// Loads the tables and the site's scene for the chosen stage. The registry and the tables are
// given the stage first, because the address is built from the group name that the tables report.
Task<> ShiftSceneEntry::LoadSiteAsync() {
    const auto watchedEvents = StageKeys::LoadIds(StageKeys::AlreadyWatchedEventIdKey, _inGameSceneData.StageId());
    InGameMasterManager& tables = InGameMasterManager::Instance();
    AnomalyManager::Instance()->Setup(_inGameSceneData, watchedEvents);
    tables.Setup(_inGameSceneData);
    const std::string address = "Assets/AddressableAssets/Scenes/" + tables.StageGroupFullName() + ".tableau";
    // The site's pictures are most of its weight: they decode side by side while the tables load.
    const Task<std::vector<Asset<Texture>>> pictures = DecodePicturesNamedIn(address);
    co_await tables.LoadMasters();
    // Waits for `LoadMasters`, so that the selector is set up with the tables already in place.
    AnomalySelector::Instance()->Setup(watchedEvents, _inGameSceneData.reportedAnomalyData);

    // The pictures are finished before the scene that names them is loaded.
    co_await pictures;
    // Additive loading puts the site beside the running scene instead of replacing it, so this
    // entry and its managers stay alive.
    _sceneInstance = co_await AddressableManager::Instance().LoadSceneAsync(address, LoadSceneMode::Additive);
    if (!_sceneInstance.IsValid()) throw std::runtime_error("The site's scene did not load: " + address);
}

// Runs after `PrepareSiteAsync`, from which it gets the ambience controller already set up, the
// camera view and the stage name. The steps are awaited one after another, not side by side.
Task<> ShiftSceneEntry::PrepareAnomaliesAsync() {
    co_await AnomalyControllerManager::Instance()->SetupAsync(_inGameAmbienceSoundController, _cameraViewController,
                                                              InGameMasterManager::Instance().StageName(),
                                                              Time::DeltaTime());
    co_await NotPossibleAnomalyControllerManager::Instance()->SetupAsync(_inGameAmbienceSoundController,
                                                                         Time::DeltaTime());
    co_await InGameEffectManager::Instance()->SetupAsync(Time::DeltaTime());
}

// Uncovers the screen first, while the pause and the scene lock still hold, so no play time passes
// behind the fade. The pause is lifted last, when the flags are set and the clock is running.
Task<> ShiftSceneEntry::BeginPlayAsync() {
    co_await Transition::Instance()->FadeOutAsync();
    // Until this is set, the entry's update returns at its first line.
    _isInitialize = true;
    GameManager& game = GameManager::Instance();
    game.IsPreparation = false;
    game.IsPlay = true;
    game.IsPlayEnd = false;
    TimeManager::Instance().Start(ShiftClock);
    _sceneLockObject->SetActive(false);
    game.Pause(PreparationTag, false);
}

void ShiftSceneEntry::ShowOpeningTip() {
    // `std::exchange` returns the old value and stores true: the first call gets false and shows
    // the tip, later calls get true and leave.
    if (std::exchange(_isFirstTimePlay, true)) return;
    InGameUIManager::Instance()->ShowTip(_inGameSceneData.IsNormal() ? InGameTipType::Begin : InGameTipType::BeginHard);
}

void ShiftSceneEntry::ShowLaterTips() {
    if (!_isStartTips && ShiftTime::HasGameReached(ShiftTime::ToGame(_startTipsRealMilliseconds))) {
        // Set for a hard stage too, although no tip is shown there, so that the time is not tested
        // again.
        _isStartTips = true;
        if (_inGameSceneData.IsNormal()) InGameUIManager::Instance()->ShowTip(InGameTipType::Start);
    }
    if (AnomalyManager::Instance()->IsAnomalyCountThreshold(_tipsAnomalyCountThreshold, true, true)) {
        InGameUIManager::Instance()->ShowTip(InGameTipType::Dangerous);
    }
}

// Turns one camera per swipe. After a turn, `_isSwipeDetected` blocks further ones until the swipe
// is completed and released.
void ShiftSceneEntry::SwipeChangeCamera() {
    const Ref<ClickEventManager> clicks = ClickEventManager::Instance();
    if (_isSwipeDetected) {
        _isSwipeDetected = !clicks->IsSwipeCompletedAndReleased();
        return;
    }
    if (!clicks->IsSwipeDetected()) return;

    // With the option off, the inverted direction is used: if that is Left, `CameraSwipeChange`
    // gets true, and if it is Right, false.
    const SwipeDirection direction =
        OptionManager::Instance().IsSwipeInverted() ? clicks->GetSwipeDirection() : clicks->GetInvertedSwipeDirection();
    // A vertical swipe leaves the flag false, so it does not block the next frame from looking
    // again.
    _isSwipeDetected = MatchesAny(direction, {SwipeDirection::Left, SwipeDirection::Right});
    if (_isSwipeDetected) InGameUIManager::Instance()->CameraSwipeChange(MatchesAny(direction, {SwipeDirection::Left}));
}

// Gathers what a resting finger may report, and returns true just in a frame in which it does so.
// The release is handled before the locks are tested, so the camera is freed even while a report
// has locked the clicks.
bool ShiftSceneEntry::CheckReportingCandidates() {
    const Ref<ClickEventManager> clicks = ClickEventManager::Instance();
    const Ref<AnomalyManager> registry = AnomalyManager::Instance();
    if (!clicks->IsClick(PointerButton::Left)) {
        // Not only in the frame of the release, which may have passed while the game was paused.
        InGameUIManager::Instance()->SetCameraLocked(RestingFingerTag, false);
        registry->ResetReportingCandidates();
        return false;
    }
    if (clicks->IsTapLock() || clicks->IsHoldLock()) return false;
    // Candidates that are already gathered are kept until the release, and a press that belongs to
    // the interface gathers none.
    if (registry->IsAnyReportingCandidate() || GUIHelper::IsUIInteractionActive()) return false;

    // Holds the camera still under the finger, so that the candidates belong to the camera on
    // which the report will be made.
    InGameUIManager::Instance()->SetCameraLocked(RestingFingerTag, true);
    registry->UpdateReportingCandidates(clicks->GetHoldStartWorldPosition2D(), _hitRadius,
                                        _cameraViewController->LocationIndex(), AnomalyLayerMask());
    return true;
}

// One of the four conditions is enough. The count ends the shift on reaching the threshold: with a
// threshold of 5, the fifth anomaly does it. Spent power has to wait while `IsReport` holds, so
// that a running report can finish.
bool ShiftSceneEntry::HasShiftRunOut() const {
    const Ref<AnomalyManager> registry = AnomalyManager::Instance();
    return registry->AnomalyCount() >= _endAnomalyCountThreshold ||
           ShiftTime::HasGameReached(ShiftTime::ToGame(_realMilliseconds)) ||
           InGameContext::Instance().IsAnomalyTimeLimit ||
           (!InGameUIManager::Instance()->IsAnyPower() && !registry->IsReport());
}

// Closes the reports and changes the flags, but takes nothing down, so the current frame can still
// finish. `StopShift` does the rest on a later update.
void ShiftSceneEntry::EndPlay() {
    InGameUIManager::Instance()->EnableReportLock();
    AnomalyManager::Instance()->SetReceptionClosed(true);
    GameManager::Instance().IsPlayEnd = true;
    GameManager::Instance().IsPlay = false;
}

float ShiftSceneEntry::StopShift() {
    AnomalySelector::Instance()->OccurrenceEnd();
    AnomalyControllerManager::Instance()->Dispose();
    NotPossibleAnomalyControllerManager::Instance()->Dispose();
    _inGameAmbienceSoundController->Dispose();
    GameManager::Instance().IsPlayEnd = false;

    // Read before the timers are stopped and disposed of; the result takes its game time from this
    // value.
    const float gameHours = TimeManager::Instance().GetGameHours(ShiftClock);
    TimeManager::Instance().StopAll();
    TimeManager::Instance().Dispose();
    return gameHours;
}

// More than one reason to lose can hold at once, and the first one tested gives the result: the
// time limit, then spent power, then the count of anomalies. Success is what remains when none of
// them holds, whatever ended the play.
ResultSceneData ShiftSceneEntry::Judge() const {
    const GameLog logger{LogHeader()};
    const Ref<InGameUIManager> hud = InGameUIManager::Instance();
    if (InGameContext::Instance().IsAnomalyTimeLimit) {
        logger.Info("失敗: 異常タイムリミットによる終了");
        return {.isAnomalyTimeLimit = true};
    }
    if (!hud->IsAnyPower()) {
        logger.Info("失敗: 残機が0のため");
        // No power is left, so the count of false reports is the full number that could be spent.
        return {.isFalseReport = true, .falseReportCount = hud->MaxUsePowerCount()};
    }
    if (AnomalyManager::Instance()->AnomalyCount() >= _endAnomalyCountThreshold) {
        logger.Info("失敗: 未報告の異常が閾値 {} を超えた", _endAnomalyCountThreshold);
        // A loss by count carries no flag of its own, which tells it apart from the two above.
        return {};
    }
    logger.Info("成功");
    return {.isSuccess = true};
}

void ShiftSceneEntry::RecordProgress(ResultSceneData& result) const {
    const Ref<AnomalyManager> registry = AnomalyManager::Instance();
    result.currentInGameSceneData = _inGameSceneData;
    result.reportedAnomalys = registry->ReportedAnomalyDataList();
    result.newFixedAnomalyCount = registry->GetNewReportedAnomalyCount();
    result.unresolvedAnomalys = registry->GetUnresolvedAnomalys(_endAnomalyCountThreshold);

    SaveFile& save = SaveFile::Instance();
    const std::string clearKey = StageKeys::Fill(StageKeys::ClearStageIdKey, _inGameSceneData.StageId());
    // A stored 2 stays 2 even after a loss. Otherwise a win stores 2 and a loss stores 1.
    if (save.GetInt(clearKey) != StageCleared) save.SetInt(clearKey, result.isSuccess ? StageCleared : StagePlayed);
    result.reportedAnomalyIdList = registry->SaveReportedAnomalyId();
    registry->SaveAlreadyWatchedEvent();
    // Achievements are reported just when `SaveReportedAnomalyId` has given back a list.
    if (result.reportedAnomalyIdList) {
        AchievementManager::ReportAchievementStageClearAndAllAnomaliesReported(_inGameSceneData, result.isSuccess);
    }
    // Comes after the stage's state has been set and the registry has saved its own part, so that
    // one call covers them.
    save.Save();
}

// The scene goes before the assets, so that it is not left standing without them. The validity
// test lets a preparation that failed before loading the site pass through here. The context's
// handlers are cleared last, so code that reaches the interface through the context has to run
// earlier.
Task<> ShiftSceneEntry::UnloadSiteAsync() {
    AudioManager::Instance()->AllStopAudio(AudioKind::Se);
    if (_sceneInstance.IsValid()) co_await AddressableManager::Instance().UnloadSceneAsync(_sceneInstance);
    AddressableManager::Instance().DisposeAll();
    InGameContext::Instance().ClearHandlers();
}

// Shared by the gathering of candidates and the report itself, so that both look at the same
// layer.
uint32_t ShiftSceneEntry::AnomalyLayerMask() {
    return LayerMaskHelper::GetLayerMaskValue(BaseAnomalyController::ReportableLayer);
}

}  // namespace orvale
