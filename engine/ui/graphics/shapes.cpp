/*
 * Builds and cuts triangle meshes on the processor. Boxes, borders and strokes all come from
 * concentric outlines joined by bands, where a band from clear to full colour makes the soft edge.
 * The adding functions append to the mesh they are given and leave its earlier contents alone,
 * while the cutting functions return a new mesh. A sector is cut by combining straight cuts.
 */
#include "engine/ui/graphics/shapes.h"

#include <numbers>
#include <span>

#include "engine/maths/scalar.h"

namespace orvale {
namespace {

constexpr float Turn = 2 * std::numbers::pi_v<float>;

/// One outline of a box, `inset` inside its edge.
struct Ring {
    float inset;
    Color color;
};

/// Adds the rings and the bands between them, and gives the number of vertices in each ring.
uint32_t AddRings(Mesh& mesh, const RoundedBox& box, const Rect& uv, std::initializer_list<Ring> rings) {
    const Vector2 half = box.rect.Size() / 2.f;
    const float deepest = std::min(half.x, half.y);
    const float radius = Clamp(box.radius, 0.f, deepest);
    // Larger corners get more steps: radius 16 with feather 1 gives 6, so 28 vertices a ring.
    // Radius 0 gives 0 steps and one vertex per corner. The count is taken from the box and not
    // from each ring, so that the rings pair up vertex by vertex.
    const int steps = std::min(CeilToInt(1.5f * std::sqrt(radius / box.feather)), 32);
    const auto count = static_cast<uint32_t>(4 * (steps + 1));

    for (const Ring& ring : rings) {
        const auto first = static_cast<uint32_t>(mesh.vertices.size());
        // A ring deeper than the middle of the box would turn inside out.
        const float inset = std::min(ring.inset, deepest);
        // A square box must keep 0 here: an inset of -0.5 would otherwise give a radius of 0.5,
        // and the single vertex of each corner would slide off the diagonal.
        const float ringRadius = steps > 0 ? std::max(radius - inset, 0.f) : 0;
        for (int corner = 0; const Vector2& side : {Vector2(1, 1), Vector2(-1, 1), Vector2(-1, -1), Vector2(1, -1)}) {
            const Vector2 hub = box.rect.Center() + side * (half - inset - ringRadius);
            for (int step = 0; step <= steps; ++step) {
                const float angle = Turn / 4 * (corner + static_cast<float>(step) / std::max(steps, 1));
                const Vector2 point = hub + ringRadius * Vector2(std::cos(angle), std::sin(angle));
                const Vector2 share = (point - box.rect.Min()) / box.rect.Size();
                mesh.vertices.push_back({point, uv.Min() + share * uv.Size(), ring.color});
            }
            ++corner;
        }
        // The first ring has nothing to join. For the others, subtracting `count` gives the same
        // place on the ring before, and the remainder closes the loop.
        for (uint32_t index = 0; &ring != rings.begin() && index < count; ++index) {
            const uint32_t here = first + index, next = first + (index + 1) % count;
            mesh.indices.insert(mesh.indices.end(), {here, next, next - count, here, next - count, here - count});
        }
    }
    return count;
}

/// Joins the last `count` vertices, which lie around a convex shape.
void FillLast(Mesh& mesh, uint32_t count) {
    const auto first = static_cast<uint32_t>(mesh.vertices.size()) - count;
    // A fan from the first vertex; fewer than three vertices add no triangle.
    for (uint32_t index = 2; index < count; ++index) {
        mesh.indices.insert(mesh.indices.end(), {first, first + index - 1, first + index});
    }
}

Vertex Between(const Vertex& from, const Vertex& to, float ratio) {
    return {Lerp(from.position, to.position, ratio), Lerp(from.uv, to.uv, ratio), Lerp(from.color, to.color, ratio)};
}

}  // namespace

void AddBox(Mesh& mesh, const RoundedBox& box, const Rect& uv, Color color) {
    // The fade straddles the true edge, half outside and half inside. The inner ring is added
    // last, so it is the one that gets filled.
    FillLast(mesh, AddRings(mesh, box, uv, {{-box.feather / 2, color.WithAlpha(0)}, {box.feather / 2, color}}));
}

void AddBorder(Mesh& mesh, const RoundedBox& box, float width, Color color) {
    const float rim = box.feather / 2;
    const Color clear = color.WithAlpha(0);
    // Clear, full, full, clear: width 3 with feather 1 puts the rings at -0.5, 0.5, 2.5 and 3.5.
    // The last one is not filled, so the middle stays open.
    AddRings(mesh, box, {}, {{-rim, clear}, {rim, color}, {width - rim, color}, {width + rim, clear}});
}

void AddStroke(Mesh& mesh, Vector2 from, Vector2 to, float width, float feather, Color color) {
    const size_t first = mesh.vertices.size();
    const float length = glm::distance(from, to);
    // Built flat with `from` at the origin, then turned into place. Half a width beyond each end
    // makes room for the round caps: length 10 and width 2 reach from -1 to 11.
    AddBox(mesh, {{-width / 2, -width / 2, length + width, width}, width / 2, feather}, {}, color);

    // A stroke without length has no direction to divide out; it is a disc, so any will do.
    const Vector2 along = length > 0 ? (to - from) / length : Vector2(1, 0);
    const glm::mat2 turned(along, Vector2(-along.y, along.x));
    // Only the new vertices move, as the mesh may already hold other strokes.
    for (Vertex& vertex : std::span(mesh.vertices).subspan(first)) vertex.position = from + turned * vertex.position;
}

void AddSliced(Mesh& mesh, const Rect& rect, const Rect& inner, const Rect& uv, const Rect& innerUv, Color color,
               std::bitset<9> shown) {
    const auto slice = [](const Rect& outside, const Rect& inside, int column, int row) {
        // Four cuts bound three slices on each axis. The same rule serves positions and uv, so
        // column 1 of row 2 is the top middle in both.
        const Vector2 cuts[] = {outside.Min(), inside.Min(), inside.Max(), outside.Max()};
        return Rect::Between({cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y});
    };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (shown[row * 3 + column])
                mesh.AddQuad(slice(rect, inner, column, row), slice(uv, innerUv, column, row), color);
        }
    }
}

Mesh CutAlong(const Mesh& mesh, Vector2 point, Vector2 normal) {
    Mesh kept;
    for (size_t triangle = 0; triangle < mesh.indices.size(); triangle += 3) {
        const size_t first = kept.vertices.size();
        for (size_t corner = 0; corner < 3; ++corner) {
            const Vertex& from = mesh.vertices[mesh.indices[triangle + corner]];
            const Vertex& to = mesh.vertices[mesh.indices[triangle + (corner + 1) % 3]];
            const float fromSide = glm::dot(from.position - point, normal);
            const float toSide = glm::dot(to.position - point, normal);
            if (fromSide >= 0) kept.vertices.push_back(from);
            // An edge that crosses the line adds the crossing point: sides 3 and -1 give a ratio
            // of 3/4. The signs differ, so the divisor is never 0.
            if ((fromSide >= 0) != (toSide >= 0))
                kept.vertices.push_back(Between(from, to, fromSide / (fromSide - toSide)));
        }
        // What is left of a triangle has 0, 3 or 4 corners and is convex, so a fan fills it.
        FillLast(kept, static_cast<uint32_t>(kept.vertices.size() - first));
    }
    return kept;
}

Mesh CutSector(const Mesh& mesh, Vector2 center, float turns) {
    const Vector2 firstHalf(std::copysign(1.f, turns), 0);
    // The normal on the swept side of the hand. A quarter turn clockwise points the hand right and
    // gives (0, 1), which keeps what is above it.
    const Vector2 behindHand = Vector2(-std::cos(turns * Turn), std::sin(turns * Turn)) * firstHalf.x;
    if (std::abs(turns) <= 0.5f) return CutAlong(CutAlong(mesh, center, firstHalf), center, behindHand);

    // Beyond half a turn the sector is no longer convex, so it is the whole first half plus the
    // swept part of the second. For 0.75 clockwise that is the right half and the lower left
    // quarter.
    Mesh sector = CutAlong(mesh, center, firstHalf);
    const Mesh rest = CutAlong(CutAlong(mesh, center, -firstHalf), center, behindHand);
    // The indices must be shifted before the vertices are appended, while the size is still the
    // offset.
    for (const uint32_t index : rest.indices) sector.indices.push_back(index + sector.vertices.size());
    sector.vertices.insert(sector.vertices.end(), rest.vertices.begin(), rest.vertices.end());
    return sector;
}

}  // namespace orvale
