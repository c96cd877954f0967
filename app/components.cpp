/*
 * Calls the registration functions of the framework modules and then of the game modules, so that
 * the component types are known before a scene or mould is loaded. Wire runs it after mounting the
 * content and before setting up the network, while the render benchmark calls it by itself.
 */
#include "app/components.h"

#include "framework/core/components.h"
#include "framework/media/components.h"
#include "framework/online/components.h"
#include "framework/p2p/components.h"
#include "framework/presentation/components.h"
#include "framework/presentation/post_effects/components.h"
#include "game/accounts/components.h"
#include "game/anomaly/components.h"
#include "game/common/components.h"
#include "game/coop/components.h"
#include "game/effects/components.h"
#include "game/frontend/components.h"
#include "game/home/components.h"
#include "game/ingame/components.h"
#include "game/options/components.h"
#include "game/widgets/components.h"

namespace orvale {

// A new module needs both its header and its call here, since nothing in this function finds
// modules by itself.
void RegisterComponents() {
    RegisterCoreComponents();
    RegisterMediaComponents();
    RegisterOnlineComponents();
    RegisterP2PComponents();
    RegisterPresentationComponents();
    RegisterPostEffectComponents();
    RegisterCommonComponents();
    RegisterEffectComponents();
    RegisterOptionComponents();
    RegisterWidgetComponents();
    RegisterAccountComponents();
    RegisterAnomalyComponents();
    RegisterInGameComponents();
    RegisterCoopComponents();
    RegisterFrontendComponents();
    RegisterHomeComponents();
}

}  // namespace orvale
