#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace orvale {

/// A flat shape in its object's space that queries can find. Nothing is simulated, and depth is ignored.
class Collider2D : public Component {
public:
    /// In world units; touching counts.
    virtual bool OverlapsCircle(Vector2 center, float radius) const = 0;

    Vector2 offset{0};

    ORVALE_FIELDS(Collider2D, Component, offset)
};

class BoxCollider2D : public Collider2D {
public:
    bool OverlapsCircle(Vector2 center, float radius) const override;

    Vector2 size{1};

    ORVALE_FIELDS(BoxCollider2D, Collider2D, size)
};

/// Stays a circle under an uneven scale, of which it takes the larger.
class CircleCollider2D : public Collider2D {
public:
    bool OverlapsCircle(Vector2 center, float otherRadius) const override;

    float radius = 0.5f;

    ORVALE_FIELDS(CircleCollider2D, Collider2D, radius)
};

/// One closed outline, which may be concave.
class PolygonCollider2D : public Collider2D {
public:
    bool OverlapsCircle(Vector2 center, float radius) const override;

    std::vector<Vector2> points;

    ORVALE_FIELDS(PolygonCollider2D, Collider2D, points)
};

/// The active, enabled colliders on the mask's layers that the circle touches, oldest first.
std::vector<Ref<Collider2D>> OverlapCircle(Vector2 center, float radius, uint32_t layerMask = Layers::All);

}  // namespace orvale
