/*
 * Reacts to the application's start, pause, focus changes and quitting by pausing the game,
 * reporting to analytics and saving. `OnAppStart` creates the handler that forwards the engine's
 * pause and focus events here, while quitting arrives through a subscription of its own.
 * Background and focus pauses use separate tags, so each return names only its own. On the ways
 * out, the save comes last, after the steps that may change what it holds.
 */
#include "framework/core/lifecycle/app_lifecycle_manager.h"

#include "engine/system/application.h"
#include "engine/time/time.h"
#include "framework/core/ads/ads_interstitial_encounter.h"
#include "framework/core/analytics/analytics_manager.h"
#include "framework/core/analytics/analytics_sitting.h"
#include "framework/core/lifecycle/app_lifecycle_handler.h"
#include "framework/core/progression/possession_coin_manager.h"
#include "framework/core/save/save_file.h"
#include "framework/core/settings/project_settings.h"
#include "framework/core/state/game_manager.h"

namespace orvale::AppLifecycleManager {
namespace {

constexpr int TargetFrameRate = 60;

struct State {
    bool enableFocusPause = true;
    bool enableBackgroundPause = true;
    ScopedSubscription quitting;
};

void SendEndEvent() {
    // Without an analytics manager, no event is sent and the save still follows.
    if (const auto analytics = AnalyticsManager::Instance()) analytics->SendEndEvent();
}

void WriteSave() {
    // Must precede `Save`, so that the file gets the current total.
    GameManager::Instance().SaveTotalTime();
    SaveFile::Instance().Save();
}

void OnAppQuit() {
    PossessionCoinManager::Instance().ApplyEarnedCoin();
    AdsInterstitialEncounter::Instance().Dispose();
    SendEndEvent();
    WriteSave();
}

}  // namespace

void OnAppStart() {
    GameManager::Instance().IsPreparation = true;
    Application::Instance().targetFrameRate = TargetFrameRate;
    for (const auto& mould : ProjectSettings::Instance().Settings()->singletonObjects) mould->Instantiate();
    MarkResume();
    SceneObject::Create("AppLifecycleHandler")->AddComponent<AppLifecycleHandler>();
}

void RegisterQuitHandler() {
    // The subscription is held in the service's state, because it would end with a local variable.
    Service<State>().quitting = Application::Instance().onQuitting.Subscribe(OnAppQuit);
}

void OnAppPaused() {
    if (EnableBackgroundPause()) GameManager::Instance().Pause(GameManager::AppPausedTag, true);
    PossessionCoinManager::Instance().ApplyEarnedCoin();
    SendEndEvent();
    WriteSave();
}

void OnAppResumed() {
    // Lifted whatever the setting says, so a change of setting while away cannot leave the pause
    // behind.
    GameManager::Instance().Pause(GameManager::AppPausedTag, false);
}

void OnAppUnfocused() {
    if (EnableFocusPause()) GameManager::Instance().Pause(GameManager::AppFocusedTag, true);
    // Losing focus saves as pausing does, but sends no end event.
    PossessionCoinManager::Instance().ApplyEarnedCoin();
    WriteSave();
}

void OnAppFocused() {
    GameManager::Instance().Pause(GameManager::AppFocusedTag, false);
}

bool EnableFocusPause() {
    return Service<State>().enableFocusPause;
}

void SetEnableFocusPause(bool isEnabled) {
    Service<State>().enableFocusPause = isEnabled;
    // Otherwise a pause that is already set would last until focus returns.
    if (!isEnabled) GameManager::Instance().Pause(GameManager::AppFocusedTag, false);
}

bool EnableBackgroundPause() {
    return Service<State>().enableBackgroundPause;
}

void SetEnableBackgroundPause(bool isEnabled) {
    Service<State>().enableBackgroundPause = isEnabled;
    if (!isEnabled) GameManager::Instance().Pause(GameManager::AppPausedTag, false);
}

int64_t ResumeId() {
    return AnalyticsSitting::Instance().resumeId;
}

float ResumeTime() {
    return AnalyticsSitting::Instance().resumeTime;
}

void MarkResume() {
    // Replaces the whole record, so that the id and the play time belong to the same moment.
    AnalyticsSitting::Instance() = {.resumeId = std::chrono::system_clock::to_time_t(Time::UtcNow()),
                                    .resumeTime = GameManager::Instance().TotalPlayTime()};
}

}  // namespace orvale::AppLifecycleManager
