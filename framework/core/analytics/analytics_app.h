#pragma once

#include <string>

#include "framework/core/analytics/analytics_client.h"
#include "framework/core/managers/singleton_component.h"

namespace orvale {

/// Stands before the `AnalyticsClient`: events wait for its check, and are dropped if that finds it unavailable.
class AnalyticsApp : public SingletonComponent<AnalyticsApp> {
public:
    /// The check has ended, either way.
    bool IsInitialize() const { return _isInitialize; }
    bool IsAvailable() const { return _isAvailable; }

    /// False as well when this is destroyed first.
    Task<bool> IsAvailableAsync();

    void SendEvent(std::string eventName, AnalyticsData data);
    void SendEvent(std::string eventName, std::string key, std::string value);

private:
    void Initialize() override { CheckClientAsync().Forget(); }
    Task<> CheckClientAsync();
    Task<> SendWhenAvailableAsync(std::string eventName, AnalyticsData data);

    bool _isInitialize = false;
    bool _isAvailable = false;

    ORVALE_FIELDS(AnalyticsApp, SingletonComponent)
};

}  // namespace orvale
