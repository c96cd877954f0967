/*
 * A plain value type for areas with y pointing up, whose corners, tests and overlaps are all
 * worked out from the four stored numbers.
 */
#pragma once

#include "engine/maths/vector.h"

namespace orvale {

/// An upright rectangle, given by its bottom left corner and its size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect Between(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return Min() + Size() * 0.5f; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }

    // The left and bottom edges belong to the rectangle, the right and top ones do not, so a point
    // on a shared edge lies in one neighbour only.
    bool Contains(Vector2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }

    // Rectangles that are apart give a negative size, which `IsEmpty` reports: x from 0 to 2
    // against 5 to 6 gives a width of -3.
    Rect Intersection(const Rect& other) const {
        return Between(glm::max(Min(), other.Min()), glm::min(Max(), other.Max()));
    }

    bool operator==(const Rect&) const = default;
};

}  // namespace orvale
