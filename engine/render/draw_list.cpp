#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/system/screen.h"

namespace orvale {
namespace {

using VertexSpan = std::span<const DrawList::ClipVertex>;

Vector2 ToFraction(Vector4 clipPosition) {
    return Vector2(clipPosition) / clipPosition.w * 0.5f + 0.5f;
}

/// Whether all the vertices lie beyond one edge of `view`, which is in fractions of the target.
bool IsOutside(VertexSpan vertices, const Rect& view) {
    const Vector2 min = view.Min() * 2.f - 1.f;
    const Vector2 max = view.Max() * 2.f - 1.f;
    bool left = true, right = true, below = true, above = true;
    for (const auto& vertex : vertices) {
        const Vector4& at = vertex.position;
        left &= at.x <= min.x * at.w;
        right &= at.x >= max.x * at.w;
        below &= at.y <= min.y * at.w;
        above &= at.y >= max.y * at.w;
        if (!(left || right || below || above)) return false;
    }
    return true;
}

float Area(Vector2 a, Vector2 b, Vector2 c) {
    return std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
}

/// In fractions of the target, with the corners held inside `view`: exact for upright rectangles.
float VisibleArea(VertexSpan vertices, const std::vector<uint32_t>& indices, const Rect& view) {
    const auto seen = [&](uint32_t index) {
        return glm::clamp(ToFraction(vertices[index].position), view.Min(), view.Max());
    };
    float area = 0;
    for (size_t corner = 0; corner + 2 < indices.size(); corner += 3) {
        area += Area(seen(indices[corner]), seen(indices[corner + 1]), seen(indices[corner + 2]));
    }
    return area / 2;
}

/// The rectangle, when the mesh is two triangles that make one upright rectangle.
std::optional<Rect> UprightRectangle(VertexSpan vertices, const std::vector<uint32_t>& indices) {
    if (vertices.size() != 4 || indices.size() != 6) return std::nullopt;
    Vector2 min(INFINITY), max(-INFINITY);
    for (const auto& vertex : vertices) {
        min = glm::min(min, ToFraction(vertex.position));
        max = glm::max(max, ToFraction(vertex.position));
    }
    for (const auto& vertex : vertices) {
        const Vector2 at = ToFraction(vertex.position);
        if ((at.x != min.x && at.x != max.x) || (at.y != min.y && at.y != max.y)) return std::nullopt;
    }
    const Rect bounds = Rect::Between(min, max);
    const float area = VisibleArea(vertices, indices, bounds);
    if (bounds.IsEmpty() || std::abs(area - bounds.width * bounds.height) > 1e-4f * area) return std::nullopt;
    return bounds;
}

/// Judged by the first triangle.
float TextureDensity(VertexSpan vertices, const std::vector<uint32_t>& indices) {
    const auto &a = vertices[indices[0]], &b = vertices[indices[1]], &c = vertices[indices[2]];
    const float covered = Area(ToFraction(a.position), ToFraction(b.position), ToFraction(c.position));
    return covered > 0 ? Area(a.uv, b.uv, c.uv) / covered : 0;
}

}  // namespace

Matrix DrawList::ScreenSpace() {
    return glm::ortho<float>(0, Screen::Width, 0, Screen::Height);
}

void DrawList::Add(const Mesh& mesh, const Matrix& placement, const Paint& paint) {
    if (mesh.indices.size() < 3 || (paint.clip && paint.clip->IsEmpty())) return;

    const size_t first = _vertices.size();
    const Matrix toClip = _toClip * placement;
    bool isOpaque = true, isInvisible = !paint.material;
    for (const Vertex& vertex : mesh.vertices) {
        Vector4 position = toClip[0] * vertex.position.x + toClip[1] * vertex.position.y + toClip[3];
        position.z = 0;
        const Color color = vertex.color * paint.tint;
        isOpaque &= color.a >= 1;
        isInvisible &= color.a <= 0;
        _vertices.push_back({position, vertex.uv, color});
    }

    const VertexSpan added = VertexSpan(_vertices).subspan(first);
    const auto clip = paint.clip ? std::optional(ToTarget(*paint.clip)) : std::nullopt;
    if (isInvisible || IsOutside(added, clip.value_or(Rect{0, 0, 1, 1}))) return _vertices.resize(first);

    Batch& batch = BatchFor(paint, clip);
    batch.indexCount += mesh.indices.size();
    batch.isOpaque &= isOpaque;
    batch.textureDensity = std::max(batch.textureDensity, TextureDensity(added, mesh.indices));
    const Rect whole{0, 0, 1, 1};
    const Rect view = clip ? clip->Intersection(whole) : whole;
    batch.coverage += VisibleArea(added, mesh.indices, view);
    if (const std::optional<Rect> rectangle = UprightRectangle(added, mesh.indices)) {
        batch.coversTarget |= view == whole && rectangle->Intersection(whole) == whole;
        const Rect filled = rectangle->Intersection(view);
        if (!filled.IsEmpty() && filled.width * filled.height > batch.filled.width * batch.filled.height) {
            batch.filled = filled;
        }
    }
    for (const uint32_t index : mesh.indices) _indices.push_back(static_cast<uint32_t>(first) + index);
}

void DrawList::Clear() {
    _toClip = ScreenSpace();
    _vertices.clear();
    _indices.clear();
    _batches.clear();
}

DrawList::Batch& DrawList::BatchFor(const Paint& paint, const std::optional<Rect>& clip) {
    Asset<Texture> texture = paint.texture;
    if (!texture && paint.material) texture = paint.material->MainTexture();
    if (!texture) texture = Texture::White();
    const PropertyBlock none;
    const PropertyBlock& overrides = paint.overrides && paint.material ? *paint.overrides : none;

    if (!_batches.empty()) {
        Batch& last = _batches.back();
        if (last.texture == texture && last.material == paint.material && last.clip == clip &&
            last.overrides == overrides) {
            return last;
        }
    }
    return _batches.emplace_back(Batch{texture, paint.material, overrides, clip, _indices.size()});
}

Rect DrawList::ToTarget(const Rect& rect) const {
    const Vector2 a = ToFraction(_toClip * Vector4(rect.Min(), 0, 1));
    const Vector2 b = ToFraction(_toClip * Vector4(rect.Max(), 0, 1));
    return Rect::Between(glm::min(a, b), glm::max(a, b));
}

}  // namespace orvale
