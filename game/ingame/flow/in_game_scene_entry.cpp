/*
 * Drives a shift from its preparation to the result or home scene. `StartEntryAsync` runs the base
 * class's steps in order, and the last of them sets the flags by which `UpdateEntryAsync` chooses
 * between nothing, a frame of play and the ending. `PlayFrame` closes play through `EndPlay`; a
 * later update finds `IsPlayEnd` and runs `EndAsync`, whose `StopShift` clears that flag so that
 * the ending is not started again.
 */
#include "game/ingame/flow/in_game_scene_entry.h"

#include <utility>

#include "engine/time/time.h"
#include "framework/core/input/click_event_manager.h"
#include "framework/core/lifecycle/app_lifecycle_manager.h"
#include "framework/core/scenes/scene_manager.h"
#include "framework/core/scenes/transition.h"
#include "framework/core/state/game_manager.h"
#include "game/anomaly/context/in_game_context.h"
#include "game/anomaly/context/shift_time.h"
#include "game/anomaly/controllers/anomaly_controller_manager.h"
#include "game/anomaly/decoys/not_possible_anomaly_controller_manager.h"
#include "game/anomaly/registry/anomaly_manager.h"
#include "game/anomaly/scheduler/anomaly_selector.h"
#include "game/common/developer/debug_options_static.h"
#include "game/common/developer/runtime_environment_resolver.h"
#include "game/common/game_log.h"
#include "game/ingame/flow/developer_keys.h"
#include "game/ingame/hud/in_game_ui_manager.h"
#include "game/ingame/view/in_game_effect_manager.h"

namespace orvale {
namespace {

constexpr GameLog Logger{"InGameSceneEntry"};

// Tap and hold are locked together under one tag. `LeftLongClickReport` turns back on either lock,
// which keeps a second report from starting while one is shown.
void LockReporting(bool isLocked) {
    for (const ClickEventType type : {ClickEventType::Tap, ClickEventType::Hold}) {
        ClickEventManager::Instance()->SetClickLock("LeftLongClickReport", isLocked, type);
    }
}

}  // namespace

Task<> InGameSceneEntry::StartEntryAsync() {
    AppLifecycleManager::SetEnableFocusPause(true);
    AppLifecycleManager::SetEnableBackgroundPause(true);
    try {
        co_await PrepareSiteAsync();
        co_await PrepareAnomaliesAsync();
        // Awaited inside the `try`, so that an exception from this step is caught as well. Success
        // leaves here; a failure falls through to the lines below, because C++ does not allow
        // `co_await` in a handler.
        co_return co_await BeginPlayAsync();
    } catch (const std::exception& error) {
        Logger.Error("The shift cannot begin. {}", error.what());
    }
    _inGameAmbienceSoundController->Dispose();
    TimeManager::Instance().Dispose();
    // Lifts the pause that `AwakeEntryAsync` set, which `BeginPlayAsync` would otherwise have
    // lifted as its last step.
    GameManager::Instance().Pause(PreparationTag, false);
    co_await GoHomeAsync();
}

Task<> InGameSceneEntry::UpdateEntryAsync() {
    if (!_isInitialize) return {};
    // Comes before the pause check, so the developer's keys also work in a paused game.
    if (RuntimeEnvironmentResolver::IsDev()) HandleDeveloperKeys(_cameraShake);

    const GameManager& game = GameManager::Instance();
    // Holds back the ending too: a shift that is over while the game is paused waits for the pause
    // to be lifted.
    if (game.IsPreparation || game.IsPause()) return {};
    if (game.IsPlay) {
        PlayFrame(Time::DeltaTime());
        return {};
    }
    return game.IsPlayEnd ? EndAsync() : Task<>();
}

void InGameSceneEntry::PlayFrame(float deltaTime) {
    ShowOpeningTip();
    _cameraShake->UpdateShakePosition();
    AnomalySelector::Instance()->UpdateAsync(deltaTime).Forget();
    AnomalyControllerManager::Instance()->UpdateAsync(deltaTime).Forget();
    NotPossibleAnomalyControllerManager::Instance()->UpdateAsync(deltaTime).Forget();
    InGameUIManager::Instance()->UpdateAsync(deltaTime).Forget();
    _inGameAmbienceSoundController->UpdateAsync(deltaTime).Forget();

    SwipeChangeCamera();
    CheckReportingCandidates();
    LeftLongClickReport().Forget();
    InGameEffectManager::Instance()->UpdateAsync(deltaTime).Forget();

    DebugOptionsStatic& debugOptions = DebugOptionsStatic::Instance();
    const bool isDeveloper = RuntimeEnvironmentResolver::IsDev();
    if (isDeveloper) {
        AnomalyManager::Instance()->DebugUpdate();
        // With this option on, the frame shows no later tips and does not test whether the shift
        // is over.
        if (debugOptions.IsAllAnomalyInclude) return;
    }
    ShowLaterTips();
    // `std::exchange` clears the request as it reads it, so one request ends one shift. It stays
    // untouched when `IsOver` already holds.
    if (IsOver() || (isDeveloper && std::exchange(debugOptions.IsForcedSuccess, false))) EndPlay();
}

Task<> InGameSceneEntry::LeftLongClickReport() {
    const Ref<ClickEventManager> clicks = ClickEventManager::Instance();
    if (clicks->IsTapLock() || clicks->IsHoldLock() || !clicks->IsHoldCompletedOnce(PointerButton::Left)) co_return;

    const Ref<InGameUIManager> hud = InGameUIManager::Instance();
    const Ref<AnomalyManager> registry = AnomalyManager::Instance();
    LockReporting(true);
    hud->ReportingStart(clicks->GetHoldStartScerrnPosition());
    // The verdict is settled before the wait below, from the place where the hold began and the
    // camera watched at this moment.
    const bool isSuccess = registry->ReportStart(clicks->GetHoldStartWorldPosition2D(), _hitRadius,
                                                 _cameraViewController->LocationIndex(), AnomalyLayerMask());
    co_await hud->ShowReport(isSuccess, true);

    // The scene may have gone during the wait, so the managers are tested again before use. The
    // lock is released last, after the report has been closed.
    if (registry) registry->ReportEnd(isSuccess);
    if (hud) hud->ReportingEnd();
    if (clicks) LockReporting(false);
}

bool InGameSceneEntry::IsOver() const {
    return HasShiftRunOut() || (_isDemoMode && ShiftTime::HasGameReached(ShiftTime::ToGame(_demoEndRealMilliseconds)));
}

Task<> InGameSceneEntry::EndAsync() {
    // Runs first because it returns the hours played, which can no longer be read once the timers
    // are disposed of.
    const float gameHours = StopShift();
    if (InGameContext::Instance().IsRetire) co_return co_await GoHomeAsync();

    const auto result = std::make_shared<ResultSceneData>(Judge());
    result->gameTime = gameHours;
    if (!result->isSuccess) co_await AnomalyControllerManager::Instance()->PlayFailureEffectAsync();
    RecordProgress(*result);

    Transition::Instance()->SetFadeValue(1);
    co_await UnloadSiteAsync();
    co_await SceneManager::Instance().ChangeSceneAsync(SceneInfo::Kind::ResultScene, result);
}

// Serves both a retired shift and a failed preparation; `UnloadSiteAsync` copes with a site that
// was never loaded.
Task<> InGameSceneEntry::GoHomeAsync() {
    Transition::Instance()->SetFadeValue(1);
    co_await UnloadSiteAsync();
    co_await SceneManager::Instance().ChangeSceneAsync(SceneInfo::Kind::HomeScene);
}

}  // namespace orvale
