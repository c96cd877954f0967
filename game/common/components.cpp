/*
 * Adds the common game component types to `ComponentRegistry`, which takes one type or several in
 * a single call.
 */
#include "game/common/components.h"

#include "engine/scene/component_registry.h"
#include "game/common/developer/runtime_environment_resolver.h"
#include "game/common/developer/runtime_environment_visibility.h"
#include "game/common/records/anomaly_object.h"

namespace orvale {

void RegisterCommonComponents() {
    ComponentRegistry::Add<AnomalyObject>();
    ComponentRegistry::Add<RuntimeEnvironmentResolver, RuntimeEnvironmentVisibility>();
}

}  // namespace orvale
