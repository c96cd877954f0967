/*
 * Holds the developer flag and announces its changes.
 */
#include "game/common/developer/runtime_environment_resolver.h"

namespace orvale {

bool RuntimeEnvironmentResolver::IsDev() {
    const auto resolver = Instance();
    return resolver && resolver->_isDev;
}

Task<> RuntimeEnvironmentResolver::ForceResolveAsync(Check check) {
    // Set before the wait, so a `ResolveAsync` made meanwhile does not ask twice.
    _hasResolved = true;
    SetDev(co_await check());
}

void RuntimeEnvironmentResolver::SetDev(bool isDev) {
    // The new value is stored before the event is raised, so handlers that call `IsDev` already
    // see it. A first answer of false changes nothing and raises nothing.
    if (std::exchange(_isDev, isDev) != isDev) OnEnvironmentChanged.Raise(isDev);
}

}  // namespace orvale
