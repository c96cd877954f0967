#pragma once

#include <cstdint>
#include <vector>

#include "engine/maths/color.h"
#include "engine/maths/rect.h"

namespace orvale {

struct Vertex {
    Vector2 position{0};
    Vector2 uv{0};
    Color color = Color::White;
};

/// Flat triangles, drawn in order and from either side.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    /// Corners in order around the quad.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);

    /// Adds the corners bottom left, top left, top right, bottom right.
    void AddQuad(const Rect& rect, const Rect& uv = {0, 0, 1, 1}, Color color = Color::White);

    void Clear();
};

}  // namespace orvale
