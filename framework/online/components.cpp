#include "framework/online/components.h"

#include "engine/scene/component_registry.h"
#include "framework/online/lobby/eos_lobby_manager.h"

namespace orvale {

void RegisterOnlineComponents() {
    ComponentRegistry::Add<EOSLobbyManager>();
}

}  // namespace orvale
