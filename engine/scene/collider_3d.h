#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace orvale {

/// A solid shape in its object's space that queries can find. Nothing is simulated.
class Collider3D : public Component {
public:
    /// In world units; touching counts.
    virtual bool OverlapsSphere(Vector3 center, float radius) const = 0;

    Vector3 offset{0};

    ORVALE_FIELDS(Collider3D, Component, offset)
};

class BoxCollider3D : public Collider3D {
public:
    bool OverlapsSphere(Vector3 center, float radius) const override;

    Vector3 size{1};

    ORVALE_FIELDS(BoxCollider3D, Collider3D, size)
};

/// Stays a sphere under an uneven scale, of which it takes the largest.
class SphereCollider3D : public Collider3D {
public:
    bool OverlapsSphere(Vector3 center, float otherRadius) const override;

    float radius = 0.5f;

    ORVALE_FIELDS(SphereCollider3D, Collider3D, radius)
};

/// The active, enabled colliders on the mask's layers that the sphere touches, oldest first.
std::vector<Ref<Collider3D>> OverlapSphere(Vector3 center, float radius, uint32_t layerMask = Layers::All);

}  // namespace orvale
