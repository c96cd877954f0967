/*
 * Runs one monitoring loop that pings the preferred address, falls back to the alternative,
 * reports the outcome and waits for the interval. `_ctsHelper` marks monitoring as active, and its
 * token ends the loop. Successful pings go into `_measuredPings`, from which `Report` copies the
 * newest into `_confirmedPings`.
 */
#include "framework/core/network/network_manager.h"

#include <numeric>

#include "engine/system/ping.h"
#include "engine/tasks/wait.h"
#include "engine/time/time.h"

namespace orvale {
namespace {

// The -1 avoids a division by zero. Pings of 20 and 30 give 25.
float Mean(const FixedQueue<float>& pings) {
    return pings.Count() == 0 ? -1 : std::accumulate(pings.begin(), pings.end(), 0.f) / pings.Count();
}

}  // namespace

float NetworkManager::MeasuredPing() const {
    return Mean(_measuredPings);
}

float NetworkManager::ConfirmedPing() const {
    return Mean(_confirmedPings);
}

void NetworkManager::StartNetworkCheck() {
    // A second start is ignored, so two loops never report side by side.
    if (_ctsHelper) return;
    CtsHelperEx::Setup(_ctsHelper);
    MonitorAsync(_ctsHelper->Token()).Forget();
}

void NetworkManager::StopNetworkCheck() {
    CtsHelperEx::TryDispose(_ctsHelper);
}

void NetworkManager::OnDestroy() {
    StopNetworkCheck();
    SingletonComponent::OnDestroy();
}

Task<bool> NetworkManager::CheckPingAsync(std::string ipAddress) {
    const CancellationToken monitoring = CtsHelperEx::TryGetToken(_ctsHelper);
    const auto ping = Service<Pinger>().Start(ipAddress);
    const float start = Time::Now();
    while (!ping->Milliseconds()) {
        // Both tests are needed: after a stop and a new start `_ctsHelper` is present again, but
        // the token of the earlier monitoring stays cancelled.
        if (Time::Now() - start > _pingTimeoutTime || !_ctsHelper || monitoring.IsCancelled()) co_return false;
        co_await NextFrame();
    }

    const float milliseconds = *ping->Milliseconds();
    // A negative time means a failed ping and must stay out of the mean.
    if (milliseconds >= 0) _measuredPings.Enqueue(milliseconds);
    co_return milliseconds >= 0;
}

Task<> NetworkManager::MonitorAsync(CancellationToken token) {
    while (true) {
        bool isUp = co_await CheckPingAsync(_preferredPingIp);
        if (!isUp && !token.IsCancelled()) isUp = co_await CheckPingAsync(_alternatePingIp);
        // Stops a cancelled check before it can report a false loss of connection.
        token.ThrowIfCancelled();
        Report(isUp);
        co_await Delay(_checkIntervalSeconds, token);
    }
}

void NetworkManager::Report(bool isUp) {
    // `_isConnected` starts as true, so a first check that succeeds runs no callback, while one
    // that fails runs `OnDisconnected`.
    if (isUp != _isConnected) {
        // A copy, because the callback may replace itself.
        if (const auto callback = isUp ? OnConnection : OnDisconnected) callback();
    }
    _isConnected = isUp;
    _isPreparation = false;
    // A successful check has just queued its ping, so there is a last element to read.
    if (isUp) _confirmedPings.Enqueue(*std::prev(_measuredPings.end()));
}

}  // namespace orvale
