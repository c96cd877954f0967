/*
 * Ties a lobby screen's subscriptions to its enabling and gives its buttons their handlers.
 * `OnEnable` listens first and calls `Appear` last, and `OnDisable` drops both subscriptions.
 */
#include "framework/online/screens/lobby_screen.h"

#include "framework/presentation/controls/button_ex_func.h"

namespace orvale {

void LobbyScreen::OnEnable() {
    const auto manager = EOSLobbyManager::Instance();
    if (!manager) return _log.Warning("EOSLobbyManager is not assigned");
    // `Events()` is asked again after each reset, so the screen listens to whatever dispatcher the
    // manager has then.
    manager->onReset.Subscribe(this, [this, manager] { Listen(manager->Events()); });
    Listen(manager->Events());
    Appear();
}

void LobbyScreen::OnDisable() {
    const auto manager = EOSLobbyManager::Instance();
    if (!manager) return;
    manager->onReset.Unsubscribe(this);
    manager->Events().Unsubscribe(this);
}

void LobbyScreen::OnRelease(const Ref<ButtonEx>& button, std::function<void()> action) {
    if (button) ButtonExFunc::ObservePointerUpAddTo(button, action, this);
}

void LobbyScreen::SetInteractable(std::initializer_list<Ref<ButtonEx>> buttons, bool interactable) {
    for (const auto& button : buttons) {
        if (button) button->SetInteractable(interactable);
    }
}

}  // namespace orvale
