/*
 * Runs the client's check once and keeps the outcome. Each event is a task of its own that waits
 * for that outcome, so the sender is never held up.
 */
#include "framework/core/analytics/analytics_app.h"

#include "engine/base/log.h"
#include "engine/tasks/wait.h"
#include "framework/core/log/custom_logger.h"

namespace orvale {

Task<> AnalyticsApp::CheckClientAsync() {
    // An exception leaves this value in place, so a failed check still ends and frees the events
    // that wait for it.
    auto status = AnalyticsStatus::UnavailableOther;
    try {
        status = co_await Service<AnalyticsClient>().CheckDependenciesAsync();
    } catch (const std::exception& error) {
        Log::Warning(error.what());
    }
    _isAvailable = status == AnalyticsStatus::Available;
    // Set after `_isAvailable`, because those who wait on this flag read the other next.
    _isInitialize = true;
    if (!_isAvailable) {
        CustomLogger::Error("FrameworkError", "AnalyticsApp",
                            "The analytics client's check failed: " + EnumName(status));
    }
}

Task<bool> AnalyticsApp::IsAvailableAsync() {
    if (!_isInitialize && co_await WasCancelled(WaitUntil([this] { return _isInitialize; }, DestroyToken()))) {
        // Returns without reading a member, as the component is being destroyed.
        co_return false;
    }
    co_return _isAvailable;
}

void AnalyticsApp::SendEvent(std::string eventName, AnalyticsData data) {
    SendWhenAvailableAsync(std::move(eventName), std::move(data)).Forget();
}

void AnalyticsApp::SendEvent(std::string eventName, std::string key, std::string value) {
    SendEvent(std::move(eventName), {{std::move(key), std::move(value)}});
}

Task<> AnalyticsApp::SendWhenAvailableAsync(std::string eventName, AnalyticsData data) {
    if (co_await IsAvailableAsync()) Service<AnalyticsClient>().LogEvent(eventName, data);
}

}  // namespace orvale
