/*
 * Enters `Animator` in the component registry, where types are looked up by name.
 */
#include "engine/animation/components.h"

#include "engine/animation/animator.h"
#include "engine/scene/component_registry.h"

namespace orvale {

void RegisterAnimationComponents() {
    ComponentRegistry::Add<Animator>();
}

}  // namespace orvale
