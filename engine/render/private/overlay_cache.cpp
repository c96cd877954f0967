#include "engine/render/private/overlay_cache.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace orvale {
namespace {

/// More changed rectangles than this in a frame are drawn again as the one around them all.
constexpr size_t MostAreas = 8;

/// A picture not drawn for this many frames is let go of.
constexpr int IdleFramesKept = 30;

/// Where more than this share of the picture changed, the list is drawn straight on the target, which spares the copy.
constexpr float MostChanged = 0.5f;

bool ReadsTime(const Shader& shader) {
    return shader.source.find("_Time") != std::string::npos ||
           std::ranges::any_of(shader.includes, [](const Asset<Shader>& include) { return ReadsTime(*include); });
}

bool IsDrawnInto(const Asset<Texture>& texture) {
    return dynamic_cast<const RenderTexture*>(texture.Get()) != nullptr;
}

Rect Around(const Rect& a, const Rect& b) {
    return Rect::Between(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

/// Adds `area` to rectangles that do not overlap, joining it with those it overlaps.
void Add(std::vector<Rect>& areas, Rect area) {
    if (area.IsEmpty()) return;
    for (size_t index = 0; index < areas.size();) {
        if (areas[index].Intersection(area).IsEmpty()) {
            ++index;
            continue;
        }
        area = Around(area, areas[index]);
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(index));
        index = 0;
    }
    areas.push_back(area);
    if (areas.size() > MostAreas) {
        Rect all = areas.front();
        for (const Rect& each : areas) all = Around(all, each);
        areas = {all};
    }
}

/// The target's pixels that the batch can touch, with one more all round for the rasteriser's rounding: around each
/// run of its triangles that overlap one another, such as a mesh, a line of text or a panel, and around them all.
GraphicsDevice::Reach ReachOf(const DrawList& list, const DrawList::Batch& batch, const DrawTarget& target) {
    const Rect clip = batch.clip.value_or(Rect{0, 0, 1, 1}).Intersection({0, 0, 1, 1});
    const Vector2 corner = target.area.Min(), size = target.area.Size();
    const std::span<const uint32_t> indices = std::span(list.Indices()).subspan(batch.firstIndex, batch.indexCount);
    GraphicsDevice::Reach reach;
    for (size_t first = 0; first + 3 <= indices.size(); first += 3) {
        Vector2 min(INFINITY), max(-INFINITY);
        for (const uint32_t index : indices.subspan(first, 3)) {
            const Vector4& at = list.Vertices()[index].position;
            if (!(at.w > 0)) return {target.area, {target.area}};
            const Vector2 fraction = Vector2(at) / at.w * 0.5f + 0.5f;
            min = glm::min(min, fraction);
            max = glm::max(max, fraction);
        }
        min = glm::max(min, clip.Min());
        max = glm::min(max, clip.Max());
        const Rect part = Rect::Between(glm::floor(corner + min * size) - 1.f, glm::ceil(corner + max * size) + 1.f)
                              .Intersection(target.area);
        if (part.IsEmpty()) continue;
        reach.all = reach.parts.empty() ? part : Around(reach.all, part);
        if (!reach.parts.empty() && !reach.parts.back().Intersection(part).IsEmpty()) {
            reach.parts.back() = Around(reach.parts.back(), part);
        } else {
            reach.parts.push_back(part);
        }
    }
    return reach;
}

using Drawn = OverlayCache::Drawn;

bool IsSameVertex(const DrawList::ClipVertex& a, const DrawList::ClipVertex& b) {
    return a.position == b.position && a.uv == b.uv && a.color == b.color;
}

Drawn::SeenTexture See(const Asset<Texture>& texture) {
    return texture ? Drawn::SeenTexture{texture.Shared(), texture->Stored().revision, texture->repeats}
                   : Drawn::SeenTexture{};
}

Drawn::Value See(const PropertyBlock::Value& value) {
    if (const auto* texture = std::get_if<Asset<Texture>>(&value)) return See(*texture);
    if (const auto* number = std::get_if<float>(&value)) return *number;
    return std::get<Vector4>(value);
}

Drawn See(const DrawList& list, const DrawList::Batch& batch, const Rect& reach) {
    Drawn drawn{.texture = See(batch.texture), .material = batch.material.Shared(), .clip = batch.clip, .reach = reach};
    drawn.isLive = IsDrawnInto(batch.texture);
    if (const Material* material = batch.material.Get()) {
        drawn.keywords = material->EnabledKeywords();
        if (const Shader& shader = *material->GetShader(); ReadsTime(shader)) {
            // As the shader works it out, in single precision.
            if (shader.timeSteps > 0) {
                drawn.timeStep = std::floor(GraphicsDevice::ShaderTime() * shader.timeSteps);
            } else {
                drawn.isLive = true;
            }
        }
    }
    for (const PropertyBlock* block : {static_cast<const PropertyBlock*>(batch.material.Get()), &batch.overrides}) {
        if (!block) continue;
        for (const PropertyBlock::Property& property : block->Properties()) {
            drawn.values.emplace_back(property.name, See(property.value));
            const auto* texture = std::get_if<Asset<Texture>>(&property.value);
            drawn.isLive |= texture && *texture && IsDrawnInto(*texture);
        }
    }

    drawn.corners.reserve(batch.indexCount);
    for (const uint32_t index : std::span(list.Indices()).subspan(batch.firstIndex, batch.indexCount)) {
        drawn.corners.push_back(list.Vertices()[index]);
    }
    return drawn;
}

/// The same object, and not another one made since in its place.
template <class T>
bool IsSame(const std::weak_ptr<T>& a, const std::weak_ptr<T>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

bool IsSame(const Drawn::SeenTexture& a, const Drawn::SeenTexture& b) {
    return IsSame(a.texture, b.texture) && a.revision == b.revision && a.repeats == b.repeats;
}

bool IsSame(const Drawn::Value& a, const Drawn::Value& b) {
    if (a.index() != b.index()) return false;
    if (const auto* texture = std::get_if<Drawn::SeenTexture>(&a))
        return IsSame(*texture, std::get<Drawn::SeenTexture>(b));
    return std::get_if<float>(&a) ? std::get<float>(a) == std::get<float>(b)
                                  : std::get<Vector4>(a) == std::get<Vector4>(b);
}

/// Whether they draw the same, were neither live.
bool DrawsAlike(const Drawn& a, const Drawn& b) {
    const auto isSameValue = [](const auto& x, const auto& y) {
        return x.first == y.first && IsSame(x.second, y.second);
    };
    return IsSame(a.texture, b.texture) && IsSame(a.material, b.material) && a.keywords == b.keywords &&
           a.timeStep == b.timeStep && a.clip == b.clip && std::ranges::equal(a.values, b.values, isSameValue) &&
           std::ranges::equal(a.corners, b.corners, IsSameVertex);
}

}  // namespace

void OverlayCache::Draw(const DrawList& list, const DrawTarget& target) {
    _idleFrames = 0;
    std::vector<Drawn> now;
    std::vector<GraphicsDevice::Reach> reaches;
    for (const DrawList::Batch& batch : list.Batches()) {
        reaches.push_back(ReachOf(list, batch, target));
        now.push_back(See(list, batch, reaches.back().all));
    }

    const Vector2Int size = glm::ceil(target.area.Max());
    if (!_picture || _picture->Size() != size) {
        _picture = MakeAsset<RenderTexture>(size);
        _isKept = false;
    }
    std::vector<Rect> areas = _area == target.area ? ChangedAreas(now) : std::vector{target.area};
    float changed = 0;
    for (const Rect& area : areas) changed += area.width * area.height;
    if (changed > MostChanged * target.area.width * target.area.height) {
        // While much of it moves, the picture is not worth keeping.
        _device.Draw(list, target);
        _isKept = false;
    } else {
        if (!_isKept) areas = {target.area};
        const DrawTarget kept{_picture, target.area};
        _device.DrawWithin(list, kept, areas, reaches);
        _device.Blit(kept, target);
        _isKept = true;
    }
    _drawn = std::move(now);
    _area = target.area;
}

void OverlayCache::Idle() {
    if (++_idleFrames > IdleFramesKept) Drop();
}

void OverlayCache::Drop() {
    _picture = nullptr;
    _drawn.clear();
    _area = {};
    _isKept = false;
}

std::vector<Rect> OverlayCache::ChangedAreas(const std::vector<Drawn>& now) const {
    // Batches are paired by their places in the two lists, or, where some came or went, by their places from either
    // end; those between the pairs changed.
    const size_t count = now.size(), before = _drawn.size(), paired = std::min(count, before);
    size_t head = paired, tail = 0;
    if (count != before) {
        for (head = 0; head < paired && DrawsAlike(_drawn[head], now[head]);) ++head;
        while (head + tail < paired && DrawsAlike(_drawn[before - 1 - tail], now[count - 1 - tail])) ++tail;
    }
    std::vector<Rect> areas;
    const auto pair = [&](const Drawn& was, const Drawn& is) {
        if (was.isLive || is.isLive || !DrawsAlike(was, is)) {
            Add(areas, was.reach);
            Add(areas, is.reach);
        }
    };
    for (size_t index = 0; index < head; ++index) pair(_drawn[index], now[index]);
    for (size_t index = 1; index <= tail; ++index) pair(_drawn[before - index], now[count - index]);
    for (size_t index = head; index < before - tail; ++index) Add(areas, _drawn[index].reach);
    for (size_t index = head; index < count - tail; ++index) Add(areas, now[index].reach);
    return areas;
}

}  // namespace orvale
