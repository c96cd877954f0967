#pragma once

#include <functional>

#include "engine/base/event.h"
#include "engine/tasks/task.h"
#include "framework/core/managers/singleton_component.h"

namespace orvale {

/// Knows whether the player is one of the developers, for whom alone the debug features act.
class RuntimeEnvironmentResolver : public SingletonComponent<RuntimeEnvironmentResolver> {
public:
    /// Asks the server, and gives false when there is no answer.
    using Check = std::function<Task<bool>()>;

    /// False until the server has said otherwise, and where there is no resolver.
    static bool IsDev();
    static bool IsProd() { return !IsDev(); }

    /// The first asks once a run, whatever comes of it; the second asks again.
    Task<> ResolveAsync(Check check) { return _hasResolved ? Task<>() : ForceResolveAsync(std::move(check)); }
    Task<> ForceResolveAsync(Check check);
    bool HasResolved() const { return _hasResolved; }

    /// Takes the server's answer.
    void SetDev(bool isDev);

    /// With the new `IsDev`.
    Event<bool> OnEnvironmentChanged;

private:
    bool _isDev = false;
    bool _hasResolved = false;

    ORVALE_FIELDS(RuntimeEnvironmentResolver, Component)
};

}  // namespace orvale
