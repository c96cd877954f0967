#pragma once

#include <functional>
#include <string>

#include "framework/core/analytics/analytics_client.h"
#include "framework/core/managers/singleton_component.h"

namespace orvale {

/// Records the start of a run, a summary at intervals, and each time the player leaves; or nothing at all, when the
/// project settings say so. `AnalyticsApp` must be made first.
class AnalyticsManager : public SingletonComponent<AnalyticsManager> {
public:
    using SummaryFilter = std::function<AnalyticsData(AnalyticsData)>;

    void SendEvent(std::string eventName, AnalyticsData data);
    void SendEvent(std::string eventName, std::string key, std::string value);
    void SendStartEvent();
    void SendEndEvent();

    /// What it returns is sent in place of each summary.
    void SetScheduleCustomCallback(SummaryFilter callback) { _customEventCallback = std::move(callback); }

private:
    void Initialize() override;
    Task<> SendSchedulEventAsync(float intervalSeconds);

    SummaryFilter _customEventCallback;

    ORVALE_FIELDS(AnalyticsManager, SingletonComponent)
};

}  // namespace orvale
