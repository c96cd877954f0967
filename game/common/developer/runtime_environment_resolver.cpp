#include "game/common/developer/runtime_environment_resolver.h"

namespace orvale {

bool RuntimeEnvironmentResolver::IsDev() {
    const auto resolver = Instance();
    return resolver && resolver->_isDev;
}

void RuntimeEnvironmentResolver::SetDev(bool isDev) {
    if (std::exchange(_isDev, isDev) != isDev) OnEnvironmentChanged.Raise(isDev);
}

}  // namespace orvale
