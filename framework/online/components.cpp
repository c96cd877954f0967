/*
 * Registers the lobby manager and the login controller, the two online components, with the
 * engine's component registry.
 */
#include "framework/online/components.h"

#include "engine/scene/component_registry.h"
#include "framework/online/lobby/eos_lobby_manager.h"
#include "framework/online/login/eos_login_controller.h"

namespace orvale {

void RegisterOnlineComponents() {
    ComponentRegistry::Add<EOSLobbyManager>();
    ComponentRegistry::Add<EOSLoginController>();
}

}  // namespace orvale
