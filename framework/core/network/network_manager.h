#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/tasks/task.h"
#include "framework/core/collections/fixed_queue.h"
#include "framework/core/managers/singleton_component.h"
#include "framework/core/state/cts_helper.h"

namespace orvale {

/// Watches whether the internet can be reached, by pinging a public address once an interval.
/// It sends nothing until `StartNetworkCheck`.
class NetworkManager : public SingletonComponent<NetworkManager> {
public:
    /// Run when a check finds the connection back, or lost, just before `IsConnected` changes.
    std::function<void()> OnConnection;
    std::function<void()> OnDisconnected;

    /// The result of the latest check; true before the first.
    bool IsConnected() const { return _isConnected; }

    /// No check has finished yet.
    bool IsPreparation() const { return _isPreparation; }
    bool IsNetworkConnected() const { return !_isPreparation && _isConnected; }

    /// The mean milliseconds of the latest pings, and of those that ended a check; -1 when there are none.
    float MeasuredPing() const;
    float ConfirmedPing() const;

    void StartNetworkCheck();

    /// A check that is under way reports nothing.
    void StopNetworkCheck();

    /// False when the ping fails or times out, or when nothing is being monitored.
    Task<bool> CheckPingAsync(std::string ipAddress);

private:
    void OnDestroy() override;
    Task<> MonitorAsync(CancellationToken token);
    void Report(bool isUp);

    std::string _preferredPingIp = "9.9.9.9";
    std::string _alternatePingIp = "149.112.112.112";
    float _pingTimeoutTime = 4;
    float _checkIntervalSeconds = 1;

    bool _isConnected = true;
    bool _isPreparation = true;
    FixedQueue<float> _measuredPings{5};
    FixedQueue<float> _confirmedPings{3};

    /// Present while monitoring.
    std::optional<CtsHelper> _ctsHelper;

    ORVALE_FIELDS(NetworkManager, Component, _preferredPingIp, _alternatePingIp, _pingTimeoutTime,
                  _checkIntervalSeconds)
};

}  // namespace orvale
