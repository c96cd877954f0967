/*
 * Tests spheres against boxes and spheres in world space. `OverlapSphere` drops the disabled
 * colliders and those on other layers before it asks the shape, which costs more.
 */
#include "engine/scene/collider_3d.h"

#include "engine/scene/world.h"

namespace orvale {

bool BoxCollider3D::OverlapsSphere(Vector3 center, float radius) const {
    const Matrix toWorld = Owner()->WorldMatrix();
    Vector3 gap = center - TransformPoint(toWorld, offset);
    for (int axis = 0; axis < 3; ++axis) {
        const Vector3 edge = Vector3(toWorld[axis]) * size[axis];
        const Vector3 direction = Normalized(edge);
        const float reach = glm::length(edge) / 2;
        // Takes away the part of the gap that the box covers along this axis. What remains leads
        // from the nearest point of the box to the centre: a gap of 3 with a reach of 1 leaves 2,
        // and a centre inside leaves zero.
        gap -= direction * std::clamp(glm::dot(gap, direction), -reach, reach);
    }
    return glm::length(gap) <= radius;
}

bool SphereCollider3D::OverlapsSphere(Vector3 center, float otherRadius) const {
    const Matrix toWorld = Owner()->WorldMatrix();
    const float scale = std::max({glm::length(toWorld[0]), glm::length(toWorld[1]), glm::length(toWorld[2])});
    return glm::distance(center, TransformPoint(toWorld, offset)) <= radius * scale + otherRadius;
}

std::vector<Ref<Collider3D>> OverlapSphere(Vector3 center, float radius, uint32_t layerMask) {
    auto colliders = FindComponents<Collider3D>();
    std::erase_if(colliders, [&](const Ref<Collider3D>& collider) {
        const bool isSought = collider->IsEnabled() && (layerMask & Layers::Mask(collider->Owner()->layer));
        return !isSought || !collider->OverlapsSphere(center, radius);
    });
    return colliders;
}

}  // namespace orvale
