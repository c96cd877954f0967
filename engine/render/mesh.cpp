/*
 * Builds quads from four vertices and two triangles that share the diagonal from the first corner
 * to the third.
 */
#include "engine/render/mesh.h"

namespace orvale {

void Mesh::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    // Indices count from the vertices already there, so a second quad gets 4 5 6 4 6 7.
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Mesh::AddQuad(const Rect& rect, const Rect& uv, Color color) {
    const auto corner = [&](Vector2 along) {
        return Vertex{rect.Min() + rect.Size() * along, uv.Min() + uv.Size() * along, color};
    };
    AddQuad(corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0}));
}

void Mesh::Clear() {
    vertices.clear();
    indices.clear();
}

}  // namespace orvale
