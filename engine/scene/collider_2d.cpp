/*
 * Tests circles against flat shapes in world space. `OverlapCircle` goes through every collider
 * found and asks each one left by the enabled and layer checks. Boxes and polygons share one
 * outline test, which holds when an edge is within the radius or the centre lies inside.
 */
#include "engine/scene/collider_2d.h"

#include <span>

#include "engine/maths/scalar.h"
#include "engine/scene/world.h"

namespace orvale {
namespace {

float DistanceToEdge(Vector2 point, Vector2 from, Vector2 to) {
    const Vector2 edge = to - from;
    const float lengthSquared = glm::dot(edge, edge);
    // An edge whose ends coincide would divide by zero; it is measured as the single point `from`.
    const float along = lengthSquared > 0 ? glm::dot(point - from, edge) / lengthSquared : 0.f;
    return glm::distance(point, Lerp(from, to, along));
}

bool CrossesRayToTheRight(Vector2 point, Vector2 from, Vector2 to) {
    // An end level with the point counts as below, so a ray through the corner where a side runs
    // on upwards crosses once, not twice. Level edges end here too, before `InverseLerp` could
    // divide by their zero height.
    if ((from.y > point.y) == (to.y > point.y)) return false;
    return point.x < Lerp(from.x, to.x, InverseLerp(from.y, to.y, point.y));
}

bool OutlineOverlapsCircle(const Collider2D& collider, std::span<const Vector2> outline, Vector2 center, float radius) {
    const Matrix toWorld = collider.Owner()->WorldMatrix();
    const auto corner = [&](size_t index) {
        // The index wraps round to join the last corner to the first. An outline without points
        // never gets here and overlaps nothing.
        return Vector2(TransformPoint(toWorld, {outline[index % outline.size()] + collider.offset, 0}));
    };

    bool isInside = false;
    for (size_t index = 0; index < outline.size(); ++index) {
        const Vector2 from = corner(index);
        const Vector2 to = corner(index + 1);
        if (DistanceToEdge(center, from, to) <= radius) return true;
        // Each crossing flips the answer, so an odd number means inside, for concave outlines too.
        isInside ^= CrossesRayToTheRight(center, from, to);
    }
    return isInside;
}

}  // namespace

bool BoxCollider2D::OverlapsCircle(Vector2 center, float radius) const {
    const Vector2 half = size / 2.f;
    const Vector2 corners[] = {-half, {half.x, -half.y}, half, {-half.x, half.y}};
    return OutlineOverlapsCircle(*this, corners, center, radius);
}

bool CircleCollider2D::OverlapsCircle(Vector2 center, float otherRadius) const {
    const Matrix toWorld = Owner()->WorldMatrix();
    // Scaled by 2 and 3, a radius of 0.5 reaches 1.5.
    const float scale = std::max(glm::length(Vector2(toWorld[0])), glm::length(Vector2(toWorld[1])));
    return glm::distance(center, Vector2(TransformPoint(toWorld, {offset, 0}))) <= radius * scale + otherRadius;
}

bool PolygonCollider2D::OverlapsCircle(Vector2 center, float radius) const {
    return OutlineOverlapsCircle(*this, points, center, radius);
}

std::vector<Ref<Collider2D>> OverlapCircle(Vector2 center, float radius, uint32_t layerMask) {
    auto colliders = FindComponents<Collider2D>();
    std::erase_if(colliders, [&](const Ref<Collider2D>& collider) {
        const bool isSought = collider->IsEnabled() && (layerMask & Layers::Mask(collider->Owner()->layer));
        return !isSought || !collider->OverlapsCircle(center, radius);
    });
    return colliders;
}

}  // namespace orvale
