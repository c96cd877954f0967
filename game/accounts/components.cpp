#include "game/accounts/components.h"

#include "engine/scene/component_registry.h"
#include "game/accounts/providers/unsupported_providers.h"
#include "game/accounts/screens/eos_login_popup_controller.h"
#include "game/accounts/screens/eos_login_ui_controller.h"

namespace orvale {

void RegisterAccountComponents() {
    ComponentRegistry::Add<EosLoginPopupController>();
    ComponentRegistry::Add<EosLoginUIController>();
    ComponentRegistry::Add<SteamManager>();
}

}  // namespace orvale
