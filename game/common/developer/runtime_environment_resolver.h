#pragma once

#include "engine/base/event.h"
#include "framework/core/managers/singleton_component.h"

namespace orvale {

/// Knows whether the player is one of the developers, for whom alone the debug features act.
class RuntimeEnvironmentResolver : public SingletonComponent<RuntimeEnvironmentResolver> {
public:
    /// False until the server has said otherwise, and where there is no resolver.
    static bool IsDev();
    static bool IsProd() { return !IsDev(); }

    /// Takes the server's answer.
    void SetDev(bool isDev);

    /// With the new `IsDev`.
    Event<bool> OnEnvironmentChanged;

private:
    bool _isDev = false;

    ORVALE_FIELDS(RuntimeEnvironmentResolver, Component)
};

}  // namespace orvale
