/*
 * Registers the five collider classes, so that plans can find them by name and clones by type.
 */
#include "engine/scene/components.h"

#include "engine/scene/collider_2d.h"
#include "engine/scene/collider_3d.h"
#include "engine/scene/component_registry.h"

namespace orvale {

void RegisterSceneComponents() {
    ComponentRegistry::Add<BoxCollider2D, CircleCollider2D, PolygonCollider2D, BoxCollider3D, SphereCollider3D>();
}

}  // namespace orvale
