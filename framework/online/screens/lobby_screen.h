#pragma once

#include <functional>

#include "framework/core/managers/custom_component.h"
#include "framework/online/lobby/eos_lobby_manager.h"
#include "framework/online/online_log.h"
#include "framework/presentation/controls/button_ex.h"

namespace orvale {

/// What the lobby screens share: each follows the lobby manager's events while it is enabled, also across a reset of
/// the manager. Its owner sets its callbacks, any of which may be empty, and awaits `InitializeAsync` once.
class LobbyScreen : public CustomComponent {
protected:
    explicit LobbyScreen(std::string_view logHeader) : _log(logHeader) {}

    void OnEnable() override;
    void OnDisable() override;

    /// Subscribes, with the screen as the owner.
    virtual void Listen(LobbyEventDispatcher& events) = 0;
    /// At every enabling, once the screen listens. Neither runs without a lobby manager.
    virtual void Appear() = 0;

    /// These two pass over a button that the screen does not have.
    void OnRelease(const Ref<ButtonEx>& button, std::function<void()> action);
    static void SetInteractable(std::initializer_list<Ref<ButtonEx>> buttons, bool interactable);

    /// Runs a callback if it is set. It runs a copy, so the owner may clear its callbacks from inside one.
    template <class... Parameters, class... Args>
    static void Notify(std::function<void(Parameters...)> callback, const Args&... args) {
        if (callback) callback(args...);
    }

    OnlineLog _log;

private:
    ORVALE_FIELDS(LobbyScreen, CustomComponent)
};

}  // namespace orvale
