#include "framework/core/components.h"

#include "engine/scene/component_registry.h"

namespace orvale {

void RegisterCoreComponents() {}

}  // namespace orvale
