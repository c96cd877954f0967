#pragma once

#include "engine/data/fields.h"
#include "engine/maths/vector.h"

namespace orvale {

/// Where an object stands in its parent's space.
struct Transform {
    Vector3 position{0};

    /// Degrees about each axis, applied z first, then x, then y. Positive z turns anticlockwise.
    Vector3 rotation{0};
    Vector3 scale{1};

    Matrix ToMatrix() const;

    bool operator==(const Transform&) const = default;

    ORVALE_RECORD(Transform, position, rotation, scale)
};

}  // namespace orvale
