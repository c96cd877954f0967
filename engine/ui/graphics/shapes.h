#pragma once

#include <bitset>

#include "engine/render/mesh.h"

/// The meshes that images and lines are made of. Edges are softened by a rim, `feather` wide, that fades to clear.
namespace orvale {

struct RoundedBox {
    Rect rect;
    float radius = 0;
    float feather = 1;
};

/// `uv` is stretched over the rectangle.
void AddBox(Mesh& mesh, const RoundedBox& box, const Rect& uv, Color color);

/// A band along the inside of the box's edge.
void AddBorder(Mesh& mesh, const RoundedBox& box, float width, Color color);

/// A stroke with round ends.
void AddStroke(Mesh& mesh, Vector2 from, Vector2 to, float width, float feather, Color color);

/// Nine quads: the corners of `uv`, outside `innerUv`, go to those of `rect`, outside `inner`. Only those of `shown`
/// are added, numbered row by row from the bottom left.
void AddSliced(Mesh& mesh, const Rect& rect, const Rect& inner, const Rect& uv, const Rect& innerUv, Color color,
               std::bitset<9> shown = std::bitset<9>().set());

/// The part of the mesh on the side of the line through `point` that `normal` points to.
Mesh CutAlong(const Mesh& mesh, Vector2 point, Vector2 normal);

/// The part of the mesh that a hand sweeps from straight up in so many turns, at most one; clockwise when positive.
Mesh CutSector(const Mesh& mesh, Vector2 center, float turns);

}  // namespace orvale
