/*
 * Register ties one observer to the client's expiration event, and each expiration then starts its
 * own WatchRefresh. That task only reads the local user's validity at fixed times and logs it,
 * stopping at the first invalid reading.
 */
#include "framework/online/login/eos_auth_expiration_observer.h"

#include <array>

#include "engine/online/service.h"
#include "engine/tasks/wait.h"
#include "framework/online/online_log.h"

namespace orvale::EOSAuthExpirationObserver {
namespace {

constexpr OnlineLog Logger{"EOSAuthExpirationObserver"};
// Counted from the expiration, not from the previous check.
constexpr std::array FollowUpCheckSeconds{15.f, 60.f, 300.f};

// Its existence as a service records that the subscription was made; it also serves as the
// subscription's owner.
struct Observer : Object {};

bool IsUserValid() {
    return online::LocalClient()->LocalUserId().IsValid();
}

Task<> WatchRefresh() {
    Logger.Warning(
        "Connect auth expiration notified. ProductUserId valid: {}. "
        "The plugin will attempt a refresh with the credentials captured at first login.",
        IsUserValid() ? "True" : "False");

    float waited = 0;
    for (const float seconds : FollowUpCheckSeconds) {
        // Waits only for the difference: 15, then 45, then 240 seconds, which puts the checks at
        // 15, 60 and 300.
        co_await DelayUnscaled(seconds - std::exchange(waited, seconds));
        if (!IsUserValid()) {
            Logger.Error(
                "Post-expiration check (+{:.0f}s): ProductUserId is INVALID. "
                "The token refresh failed. P2P will stop working from here. "
                "A manual re-login with freshly acquired external credentials is required.",
                seconds);
            co_return;
        }
        Logger.Info(
            "Post-expiration check (+{:.0f}s): ProductUserId is still valid. Refresh appears to have succeeded.",
            seconds);
    }
}

}  // namespace

void Register() {
    online::Client* client = online::LocalClient();
    // The client is tested before the observer is created, so a call made too early leaves no
    // trace and a later one can still subscribe.
    if (!client || FindService<Observer>()) return;
    const Observer& observer = Service<Observer>();
    client->Accounts().onAuthExpiration.Subscribe(&observer, [] { WatchRefresh().Forget(); });
    Logger.Info("Observing Connect auth expiration (id: {})", observer.InstanceId());
}

}  // namespace orvale::EOSAuthExpirationObserver
