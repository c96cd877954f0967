#include "game/anomaly/components.h"

#include "engine/scene/component_registry.h"
#include "game/anomaly/coop/multi_add_ons.h"

namespace orvale {

void RegisterAnomalyComponents() {
    ComponentRegistry::Add<RoleDependentSettings>();
}

}  // namespace orvale
