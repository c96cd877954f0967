/*
 * Gathers figures from the game, the device and the sitting, turns them into text, and hands them
 * to `AnalyticsApp` as named events. Both `SendEvent` overloads meet in one place, where the
 * project setting is checked. A loop started by `Initialize` sends the summaries until the
 * component is destroyed.
 */
#include "framework/core/analytics/analytics_manager.h"

#include "engine/system/device.h"
#include "engine/tasks/wait.h"
#include "framework/core/analytics/analytics_app.h"
#include "framework/core/analytics/analytics_sitting.h"
#include "framework/core/settings/project_settings.h"
#include "framework/core/state/game_manager.h"
#include "framework/core/text/value_text.h"

namespace orvale {
namespace {

/// The renderer has only the one.
constexpr int QualityLevel = 0;

}  // namespace

void AnalyticsManager::Initialize() {
    const auto settings = ProjectSettings::Instance().Settings();
    // The setting decides here, once, whether the summary loop runs at all; turning it on later
    // lets single events through but starts no summaries.
    if (!settings->isEnabledLog) return;
    SendStartEvent();
    SendSchedulEventAsync(settings->logIntervalSeconds).Forget();
}

void AnalyticsManager::SendEvent(std::string eventName, AnalyticsData data) {
    if (!ProjectSettings::Instance().Settings()->isEnabledLog) return;
    AnalyticsApp::Instance()->SendEvent(std::move(eventName), std::move(data));
}

void AnalyticsManager::SendEvent(std::string eventName, std::string key, std::string value) {
    SendEvent(std::move(eventName), {{std::move(key), std::move(value)}});
}

void AnalyticsManager::SendStartEvent() {
    SendEvent("start_event", {{"user_id", GameManager::Instance().UserID},
                              {"system_memory", ToText(Device::Instance().memoryMegabytes)},
                              {"quality_level", ToText(QualityLevel)}});
}

void AnalyticsManager::SendEndEvent() {
    const GameManager& game = GameManager::Instance();
    SendEvent("end_event", {{"user_id", game.UserID},
                            {"total_time", ToText(game.TotalTime())},
                            {"total_play_time", ToText(game.TotalPlayTime())},
                            {"play_time", ToText(game.PlayTime())}});
}

Task<> AnalyticsManager::SendSchedulEventAsync(float intervalSeconds) {
    // Cancelling this token is the only way out of the loop.
    for (const CancellationToken token = DestroyToken();;) {
        // The wait comes first, so with an interval of 60 the first summary follows a minute after
        // the start event.
        co_await Delay(intervalSeconds, token);
        // Read after each wait, so that a sitting begun meanwhile is the one named.
        const AnalyticsSitting& sitting = AnalyticsSitting::Instance();
        const AnalyticsData summary{{"user_id", GameManager::Instance().UserID},
                                    {"total_play_time", ToText(GameManager::Instance().TotalPlayTime())},
                                    {"resume_id", ToText(sitting.resumeId)},
                                    {"resume_time", ToText(sitting.resumeTime)}};
        // The callback's result replaces the whole summary, so it must pass on any of the standard
        // entries that are still wanted.
        SendEvent("summary_event", _customEventCallback ? _customEventCallback(summary) : summary);
    }
}

}  // namespace orvale
