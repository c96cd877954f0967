#pragma once

#include "engine/data/codec.h"

/// The small values that say where things go, with the short spellings that docs/ui.md gives.
namespace orvale {

/// Also the index of that coordinate in a vector.
enum Axis { AxisX, AxisY };

/// Two corners, as fractions of the parent's rectangle from its bottom left.
struct Anchors {
    Vector2 min{0.5f}, max{0.5f};

    static Anchors Stretch() { return {Vector2(0), Vector2(1)}; }
    bool Stretches(Axis axis) const { return min[axis] != max[axis]; }
    bool operator==(const Anchors&) const = default;
};

/// A point of a rectangle, as fractions from its bottom left.
struct Alignment {
    Vector2 point{0.5f};
};

/// Room kept free along each edge.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    Vector2 Total() const { return {left + right, top + bottom}; }
    Rect Shrink(const Rect& rect) const {
        return Rect::Between(rect.Min() + Vector2(left, bottom), rect.Max() - Vector2(right, top));
    }
    bool operator==(const Insets&) const = default;
};

/// These see only x and y. Unmapping through a matrix that flattens everything gives 0.
Vector2 MapPoint(const Matrix& matrix, Vector2 point);
Vector2 UnmapPoint(const Matrix& matrix, Vector2 point);

/// The upright box around the mapped rectangle.
Rect MapBounds(const Matrix& matrix, const Rect& rect);

/// A name such as "top-left" or "stretch-bottom", `[x, y]`, or `[left, bottom, right, top]`.
template <>
struct Codec<Anchors> {
    static void Read(const DataNode& node, Anchors& anchors);
};

/// A name such as "left" or "top-right", or `[x, y]`.
template <>
struct Codec<Alignment> {
    static void Read(const DataNode& node, Alignment& alignment);
};

/// One number, `[horizontal, vertical]`, or `[left, top, right, bottom]`.
template <>
struct Codec<Insets> {
    static void Read(const DataNode& node, Insets& insets);
};

}  // namespace orvale
