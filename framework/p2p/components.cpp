/*
 * Registers `EOSP2PManager` with the component registry, through one call.
 */
#include "framework/p2p/components.h"

#include "engine/scene/component_registry.h"
#include "framework/p2p/eos_p2p_manager.h"

namespace orvale {

void RegisterP2PComponents() {
    ComponentRegistry::Add<EOSP2PManager>();
}

}  // namespace orvale
