#include "engine/render/private/overlay_cache.h"

#include <algorithm>
#include <array>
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

using Moment = OverlayCache::Moment;

/// Tells whether shaders read the time, each looked up once a frame.
class TimeReaders {
public:
    bool Reads(const Shader& shader) {
        for (const auto& [known, reads] : _known) {
            if (known == &shader) return reads;
        }
        return _known.emplace_back(&shader, ReadsTime(shader)).second;
    }

private:
    std::vector<std::pair<const Shader*, bool>> _known;
};

bool IsDrawnInto(const PropertyBlock::Value& value) {
    const auto* texture = std::get_if<Asset<Texture>>(&value);
    return texture && *texture && IsDrawnInto(*texture);
}

std::array<const PropertyBlock*, 2> BlocksOf(const DrawList::Batch& batch) {
    return {batch.material.Get(), &batch.overrides};
}

Moment MomentOf(const DrawList::Batch& batch, TimeReaders& readers) {
    Moment moment{.isDrawnInto = IsDrawnInto(batch.texture)};
    if (const Material* material = batch.material.Get()) {
        if (const Shader& shader = *material->GetShader(); readers.Reads(shader)) {
            // As the shader works it out, in single precision.
            if (shader.timeSteps > 0) {
                moment.timeStep = std::floor(GraphicsDevice::ShaderTime() * shader.timeSteps);
            } else {
                moment.isLive = true;
            }
        }
    }
    for (const PropertyBlock* block : BlocksOf(batch)) {
        if (!block) continue;
        for (const PropertyBlock::Property& property : block->Properties()) {
            moment.isDrawnInto |= IsDrawnInto(property.value);
        }
    }
    moment.isLive |= moment.isDrawnInto;
    return moment;
}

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

Drawn See(const DrawList& list, const DrawList::Batch& batch, const Rect& reach, const Moment& moment) {
    Drawn drawn{.texture = See(batch.texture),
                .material = batch.material.Shared(),
                .clip = batch.clip,
                .timeStep = moment.timeStep,
                .reach = reach,
                .isLive = moment.isLive};
    if (const Material* material = batch.material.Get()) drawn.keywords = material->EnabledKeywords();
    for (const PropertyBlock* block : BlocksOf(batch)) {
        if (!block) continue;
        for (const PropertyBlock::Property& property : block->Properties()) {
            drawn.values.emplace_back(property.name, See(property.value));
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
bool IsSame(const std::weak_ptr<T>& a, const std::shared_ptr<T>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

bool IsSame(const Drawn::SeenTexture& seen, const Asset<Texture>& texture) {
    if (!texture) return IsSame(seen.texture, texture.Shared()) && seen.revision == 0 && !seen.repeats;
    return IsSame(seen.texture, texture.Shared()) && seen.revision == texture->Stored().revision &&
           seen.repeats == texture->repeats;
}

bool IsSame(const Drawn::Value& seen, const PropertyBlock::Value& value) {
    if (const auto* texture = std::get_if<Asset<Texture>>(&value)) {
        const auto* was = std::get_if<Drawn::SeenTexture>(&seen);
        return was && IsSame(*was, *texture);
    }
    if (const auto* number = std::get_if<float>(&value)) {
        const auto* was = std::get_if<float>(&seen);
        return was && *was == *number;
    }
    const auto* was = std::get_if<Vector4>(&seen);
    return was && *was == std::get<Vector4>(value);
}

/// Whether the batch draws what `was` drew, were neither live. It is read where it lies in the list, so that one that
/// did not change is not copied.
bool DrawsAlike(const Drawn& was, const DrawList& list, const DrawList::Batch& batch, const Moment& moment) {
    if (!IsSame(was.texture, batch.texture) || !IsSame(was.material, batch.material.Shared()) ||
        was.timeStep != moment.timeStep || was.clip != batch.clip || was.corners.size() != batch.indexCount) {
        return false;
    }
    static const Material::Keywords None;
    if (was.keywords != (batch.material ? batch.material->EnabledKeywords() : None)) return false;
    size_t value = 0;
    for (const PropertyBlock* block : BlocksOf(batch)) {
        if (!block) continue;
        for (const PropertyBlock::Property& property : block->Properties()) {
            if (value == was.values.size()) return false;
            const auto& [name, seen] = was.values[value++];
            if (name != property.name || !IsSame(seen, property.value)) return false;
        }
    }
    if (value != was.values.size()) return false;
    const std::span<const uint32_t> indices = std::span(list.Indices()).subspan(batch.firstIndex, batch.indexCount);
    const std::vector<DrawList::ClipVertex>& vertices = list.Vertices();
    for (size_t corner = 0; corner < indices.size(); ++corner) {
        if (!IsSameVertex(was.corners[corner], vertices[indices[corner]])) return false;
    }
    return true;
}

}  // namespace

void OverlayCache::DrawAhead(const DrawTarget& target) {
    _drawnAhead.assign(_drawn.size(), false);
    const std::vector<DrawList::Batch>& batches = _list.Batches();
    if (!_isKept || _area != target.area || batches.size() != _drawn.size()) return;
    TimeReaders readers;
    std::vector<Moment> moments;
    std::vector<Rect> areas;
    for (size_t index = 0; index < batches.size(); ++index) {
        const Moment& moment = moments.emplace_back(MomentOf(batches[index], readers));
        // A film shows its next frame as its texture is drawn, so only the overlay's own draw may draw it.
        if (moment.isDrawnInto) return;
        if (moment.isLive || moment.timeStep != _drawn[index].timeStep) Add(areas, _drawn[index].reach);
    }
    float changed = 0;
    for (const Rect& area : areas) changed += area.width * area.height;
    if (areas.empty() || changed > MostChanged * target.area.width * target.area.height) return;

    _device.DrawWithin(_list, {_picture, target.area}, areas, _reaches);
    glFlush();
    for (size_t index = 0; index < batches.size(); ++index) {
        if (!moments[index].isLive && moments[index].timeStep == _drawn[index].timeStep) continue;
        _drawn[index].timeStep = moments[index].timeStep;
        _drawnAhead[index] = true;
    }
}

void OverlayCache::Draw(DrawList& list, const DrawTarget& target) {
    _idleFrames = 0;
    std::vector<GraphicsDevice::Reach> reaches;
    std::vector<Moment> moments;
    TimeReaders readers;
    for (const DrawList::Batch& batch : list.Batches()) {
        reaches.push_back(ReachOf(list, batch, target));
        moments.push_back(MomentOf(batch, readers));
    }

    const Vector2Int size = glm::ceil(target.area.Max());
    if (!_picture || _picture->Size() != size) {
        _picture = MakeAsset<RenderTexture>(size);
        _isKept = false;
    }
    std::vector<Drawn> now(list.Batches().size());
    std::vector<Rect> areas{target.area};
    if (_area == target.area) {
        areas = ChangedAreas(list, reaches, moments, now);
    } else {
        for (size_t index = 0; index < now.size(); ++index) {
            now[index] = See(list, list.Batches()[index], reaches[index].all, moments[index]);
        }
    }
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
    _reaches = std::move(reaches);
    _drawnAhead.clear();
    std::swap(_list, list);
}

void OverlayCache::Idle() {
    // The next `Draw` compares with the records alone, which agree with the picture whatever was drawn ahead into it.
    // The list holds its textures, which a screen that has gone lets go of at once.
    _drawnAhead.clear();
    _list.Clear();
    _reaches.clear();
    if (++_idleFrames > IdleFramesKept) Drop();
}

void OverlayCache::Drop() {
    _picture = nullptr;
    _drawn.clear();
    // The list holds its textures and materials.
    _list.Clear();
    _reaches.clear();
    _area = {};
    _isKept = false;
}

std::vector<Rect> OverlayCache::ChangedAreas(const DrawList& list, std::span<const GraphicsDevice::Reach> reaches,
                                             std::span<const Moment> moments, std::vector<Drawn>& now) {
    // Batches are paired by their places in the two lists, or, where some came or went, by their places from either
    // end; those between the pairs changed. A batch that draws as its pair did takes over its pair's record.
    const std::vector<DrawList::Batch>& batches = list.Batches();
    const size_t count = batches.size(), before = _drawn.size(), paired = std::min(count, before);
    const auto isAlike = [&](size_t was, size_t is) { return DrawsAlike(_drawn[was], list, batches[is], moments[is]); };
    size_t head = paired, tail = 0;
    const bool isShifted = count != before;
    if (isShifted) {
        for (head = 0; head < paired && isAlike(head, head);) ++head;
        while (head + tail < paired && isAlike(before - 1 - tail, count - 1 - tail)) ++tail;
    }
    std::vector<Rect> areas;
    const auto pair = [&](size_t was, size_t is) {
        const bool isLive = _drawn[was].isLive || moments[is].isLive;
        // Those found alike above were compared already.
        const bool alike = isShifted || isAlike(was, is);
        // One that only the time changed was drawn again ahead, if it was live then and is now for the same reason.
        const bool isDrawnAhead = alike && was < _drawnAhead.size() && _drawnAhead[was] && !moments[is].isDrawnInto;
        if ((isLive || !alike) && !isDrawnAhead) {
            Add(areas, _drawn[was].reach);
            Add(areas, reaches[is].all);
        }
        if (alike) {
            now[is] = std::move(_drawn[was]);
            now[is].reach = reaches[is].all;
            now[is].isLive = moments[is].isLive;
        } else {
            now[is] = See(list, batches[is], reaches[is].all, moments[is]);
        }
    };
    for (size_t index = 0; index < head; ++index) pair(index, index);
    for (size_t index = 1; index <= tail; ++index) pair(before - index, count - index);
    for (size_t index = head; index < before - tail; ++index) Add(areas, _drawn[index].reach);
    for (size_t index = head; index < count - tail; ++index) {
        Add(areas, reaches[index].all);
        now[index] = See(list, batches[index], reaches[index].all, moments[index]);
    }
    return areas;
}

}  // namespace orvale
