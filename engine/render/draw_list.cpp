/*
 * Turns meshes into clip-space vertices and an index list divided into batches. Add transforms a
 * mesh, drops it if it cannot be seen, measures it, and lets BatchFor choose or open its batch.
 * Vertices are only appended, but indices go in at the end of the chosen batch, so the batches'
 * index ranges always lie end to end in drawing order. _batches and _footprints run in parallel
 * and must grow and clear together. The space and targetSize must be set before the meshes that
 * depend on them are added.
 */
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
    // The view's edges become clip coordinates and are multiplied by each vertex's w instead of
    // dividing by it, so the test also holds for vertices behind a perspective camera. A mesh that
    // only touches an edge counts as outside; one that passes diagonally by a corner may be kept,
    // which costs work but loses no pixels.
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

// Twice the triangle's area: (0, 0), (1, 0), (0, 1) gives 1. VisibleArea halves its sum, while
// TextureDensity divides two such values, so the factor cancels.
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
    // Each vertex must sit exactly on an extreme in both x and y, which rules out turned and
    // slanted quads.
    for (const auto& vertex : vertices) {
        const Vector2 at = ToFraction(vertex.position);
        if ((at.x != min.x && at.x != max.x) || (at.y != min.y && at.y != max.y)) return std::nullopt;
    }
    const Rect bounds = Rect::Between(min, max);
    // A repeated index leaves a triangle without area, so the sum reaches only half of the
    // rectangle and the mesh is refused. The tolerance allows for rounding.
    const float area = VisibleArea(vertices, indices, bounds);
    if (bounds.IsEmpty() || std::abs(area - bounds.width * bounds.height) > 1e-4f * area) return std::nullopt;
    return bounds;
}

/// Judged by the first triangle.
float TextureDensity(VertexSpan vertices, const std::vector<uint32_t>& indices) {
    // Needs at least three indices, which Add checks first. A whole texture drawn at half the
    // target's width and height has density 1 / 0.25 = 4; a triangle with no area gives 0 rather
    // than a division by zero.
    const auto &a = vertices[indices[0]], &b = vertices[indices[1]], &c = vertices[indices[2]];
    const float covered = Area(ToFraction(a.position), ToFraction(b.position), ToFraction(c.position));
    return covered > 0 ? Area(a.uv, b.uv, c.uv) / covered : 0;
}

}  // namespace

Matrix DrawList::ScreenSpace() {
    return glm::ortho<float>(0, Screen::Width, 0, Screen::Height);
}

bool DrawList::DrawsShrunk(float textureDensity, Vector2 texels, Vector2 pixels) {
    // For a texture with as many texels as the target has pixels, half width and height means 4
    // texels to a pixel and plain filtering; a third means 9, and mipmaps.
    const Vector2 shrinking = texels / pixels;
    return textureDensity * shrinking.x * shrinking.y > MipmapDensity;
}

void DrawList::Add(const Mesh& mesh, const Matrix& placement, const Paint& paint) {
    if (mesh.indices.size() < 3 || (paint.clip && paint.clip->IsEmpty())) return;

    const size_t first = _vertices.size();
    const Matrix toClip = _toClip * placement;
    // With a material the mesh is never taken as invisible, since a shader may show something even
    // where the vertices' alpha is 0.
    bool isOpaque = true, isInvisible = !paint.material;
    for (const Vertex& vertex : mesh.vertices) {
        // Mesh positions are flat, so the z column is left out. W is kept for perspective, and z
        // is set to 0 so that depth cannot clip the mesh.
        Vector4 position = toClip[0] * vertex.position.x + toClip[1] * vertex.position.y + toClip[3];
        position.z = 0;
        const Color color = vertex.color * paint.tint;
        isOpaque &= color.a >= 1;
        isInvisible &= color.a <= 0;
        _vertices.push_back({position, vertex.uv, color});
    }

    // This views _vertices directly, so nothing may be appended to them for the rest of the call.
    const VertexSpan added = VertexSpan(_vertices).subspan(first);
    const auto clip = paint.clip ? std::optional(ToTarget(*paint.clip)) : std::nullopt;
    // Cutting the vertices back to `first` undoes everything done so far, as no batch or index has
    // been touched yet.
    if (isInvisible || IsOutside(added, clip.value_or(Rect{0, 0, 1, 1}))) return _vertices.resize(first);

    Asset<Texture> texture = paint.texture;
    if (!texture && paint.material) texture = paint.material->MainTexture();
    if (!texture) texture = Texture::White();
    const PropertyBlock none;
    // Without a material the overrides are ignored, so they cannot split batches either. The
    // newcomer keeps a reference to them, so `none` must outlive it.
    const PropertyBlock& overrides = paint.overrides && paint.material ? *paint.overrides : none;
    const Rect whole{0, 0, 1, 1};
    const Rect view = clip ? clip->Intersection(whole) : whole;
    const Newcomer newcomer{
        texture, overrides, clip, Bounds(added, view), isOpaque, TextureDensity(added, mesh.indices)};

    const size_t index = BatchFor(paint, newcomer);
    // Taken only after BatchFor, which may grow _batches and move its elements.
    Batch& batch = _batches[index];
    const size_t end = batch.firstIndex + batch.indexCount;
    batch.indexCount += mesh.indices.size();
    batch.isOpaque &= isOpaque;
    batch.textureDensity = std::max(batch.textureDensity, newcomer.textureDensity);
    batch.coverage += VisibleArea(added, mesh.indices, view);
    if (const std::optional<Rect> rectangle = UprightRectangle(added, mesh.indices)) {
        batch.coversTarget |= view == whole && rectangle->Intersection(whole) == whole;
        const Rect filled = rectangle->Intersection(view);
        if (!filled.IsEmpty() && filled.width * filled.height > batch.filled.width * batch.filled.height) {
            batch.filled = filled;
        }
    }
    _footprints[index].Add(newcomer.bounds);

    // Opens a gap at the batch's old end, then fills it with the mesh's indices moved up by
    // `first`: with 8 vertices before it, 0 1 2 0 2 3 becomes 8 9 10 8 10 11.
    const auto at = _indices.insert(_indices.begin() + static_cast<std::ptrdiff_t>(end), mesh.indices.size(), 0);
    std::ranges::transform(mesh.indices, at, [&](uint32_t corner) { return static_cast<uint32_t>(first) + corner; });
    batch.vertexCount += mesh.vertices.size();
    if (!mesh.indices.empty()) {
        const auto [lowest, highest] = std::ranges::minmax(mesh.indices);
        batch.lowestVertex = std::min(batch.lowestVertex, static_cast<uint32_t>(first) + lowest);
        batch.highestVertex = std::max(batch.highestVertex, static_cast<uint32_t>(first) + highest);
    }
    // Later ranges move up by what was inserted. If two batches hold 6 indices each and a quad
    // joins the first, the second starts at 12 instead of 6.
    for (Batch& later : std::span(_batches).subspan(index + 1)) later.firstIndex += mesh.indices.size();
}

void DrawList::Clear() {
    // The space goes back to screen points at the current screen size; targetSize is kept.
    _toClip = ScreenSpace();
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    _footprints.clear();
}

size_t DrawList::BatchFor(const Paint& paint, const Newcomer& mesh) {
    const auto isLike = [&](const Batch& batch) {
        return batch.texture == mesh.texture && batch.material == paint.material && batch.clip == mesh.clip &&
               batch.overrides == mesh.overrides;
    };
    // Looking back no further than this keeps the list's making cheap when it is long.
    constexpr size_t LookBack = 16;
    // Walks back from the newest batch. Overlap is tested after likeness because a newcomer may
    // lie over the batch it joins, being drawn after that batch's own meshes. Overlap with a batch
    // it cannot join ends the search, since going further back would put the newcomer underneath.
    for (size_t index = _batches.size(); index-- > 0 && _batches.size() - index <= LookBack;) {
        const bool isLast = index + 1 == _batches.size();
        if (isLike(_batches[index]) && (isLast || CanJoinEarlier(_batches[index], mesh))) return index;
        if (_footprints[index].Overlaps(mesh.bounds)) break;
    }
    _footprints.emplace_back();
    // Starts at the end of the indices with a count of 0; Add fills in the rest.
    _batches.push_back(Batch{mesh.texture, paint.material, mesh.overrides, mesh.clip, _indices.size()});
    return _batches.size() - 1;
}

bool DrawList::CanJoinEarlier(const Batch& batch, const Newcomer& mesh) const {
    // Whether a batch is drawn blended, from mipmaps, or hides what lies under it must stay as it was for the meshes
    // it has, and be what the newcomer would have had alone.
    const Vector2 texels(batch.texture->Stored().size);
    return !batch.coversTarget && batch.isOpaque == mesh.isOpaque &&
           DrawsShrunk(batch.textureDensity, texels, targetSize) ==
               DrawsShrunk(mesh.textureDensity, texels, targetSize);
}

Rect DrawList::Bounds(VertexSpan vertices, const Rect& view) const {
    Vector2 min(INFINITY), max(-INFINITY);
    for (const ClipVertex& vertex : vertices) {
        // Dividing by such a w would give a false position, so the mesh is taken to fill the whole
        // view, which can only prevent a join.
        if (vertex.position.w <= 0) return view;
        min = glm::min(min, ToFraction(vertex.position));
        max = glm::max(max, ToFraction(vertex.position));
    }
    // A pixel more all round leaves rounding no say in what touches what.
    const Vector2 pixel = 1.f / Vector2(glm::max(targetSize, 1));
    return Rect::Between(min - pixel, max + pixel).Intersection(view);
}

bool DrawList::Footprint::Overlaps(const Rect& area) const {
    const auto meets = [&](const Rect& other) { return !other.Intersection(area).IsEmpty(); };
    // The joint rectangle is a quick refusal; the single ones then let a mesh pass through the
    // gaps between them.
    return meets(all) && std::ranges::any_of(meshes, meets);
}

void DrawList::Footprint::Add(const Rect& area) {
    // The first area replaces `all`, whose initial value describes no mesh.
    all = meshes.empty() ? area : Rect::Between(glm::min(all.Min(), area.Min()), glm::max(all.Max(), area.Max()));
    meshes.push_back(area);
}

Rect DrawList::ToTarget(const Rect& rect) const {
    // Uses the list's space alone, without the mesh's placement. The corners are sorted because
    // the matrix may flip an axis.
    const Vector2 a = ToFraction(_toClip * Vector4(rect.Min(), 0, 1));
    const Vector2 b = ToFraction(_toClip * Vector4(rect.Max(), 0, 1));
    return Rect::Between(glm::min(a, b), glm::max(a, b));
}

}  // namespace orvale
