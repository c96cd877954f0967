/*
 * Works out a rectangle from its parent's, its anchors, margin and size, and keeps the transform's
 * position at the pivot. Sizes are computed on demand in `LocalRect` and remembered, while
 * positions are written by `Place`. A setter that changes the shape ends in `Resized`, which
 * outdates remembered rectangles, places the subtree and asks for a layout pass. That pass walks
 * down once for each axis, and a length given by a fitter or by `Drive` overrules the set size
 * until `SetSizeDelta` clears it.
 */
#include "engine/ui/rect_transform.h"

#include "engine/scene/world.h"
#include "engine/system/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_scheduler.h"
#include "engine/ui/size_fitter.h"

namespace orvale {
namespace {

template <class T>
T* FindOn(const SceneObject* object) {
    if (!object) return nullptr;
    for (const auto& component : object->Components()) {
        if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
}

bool HasCanvasAbove(const SceneObject& object) {
    const SceneObject* parent = object.Parent().Get();
    return parent && (FindOn<Canvas>(parent) || HasCanvasAbove(*parent));
}

}  // namespace

Ref<RectTransform> RectTransform::Of(const Ref<SceneObject>& object) {
    if (RectTransform* own = FindOn<RectTransform>(&*object)) return own;
    return object->AddComponent<RectTransform>([](RectTransform& area) { area._anchor = Anchors::Stretch(); });
}

void RectTransform::OnCreate() {
    JoinParent();
    Resized();
}

void RectTransform::OnFieldsChanged() {
    Resized();
}

void RectTransform::JoinParent() {
    // Gives a parent that has no rectangle one of its own, so that the chain up to the root canvas
    // has no gap.
    if (!Parent() && !Relatives().isRootCanvas && Owner()->Parent()) Of(Owner()->Parent());
}

const RectTransform::Links& RectTransform::Relatives() const {
    const uint64_t revision = World::Instance().Revision();
    // The links are raw pointers, good only for the world revision they were gathered at. The
    // revision starts out empty, so the first call always gathers them.
    if (_links.revision == revision) return _links;

    const SceneObject& object = *Owner();
    _links.revision = revision;
    _links.canvas = FindOn<Canvas>(&object);
    _links.isRootCanvas = _links.canvas && !HasCanvasAbove(object);
    // A root canvas has no parent here even if its object has one, so sizes and matrices start
    // from it.
    _links.parent = _links.isRootCanvas ? nullptr : FindOn<RectTransform>(object.Parent().Get());
    _links.children.clear();
    for (const auto& child : object.Children()) {
        RectTransform* area = child->IsActiveSelf() ? FindOn<RectTransform>(child.get()) : nullptr;
        if (area) _links.children.push_back(area);
    }
    _links.parts.clear();
    for (const auto& component : object.Components()) {
        auto* part = dynamic_cast<UiComponent*>(component.get());
        if (part && part->IsEnabled()) _links.parts.push_back(part);
    }
    return _links;
}

void RectTransform::SetAnchors(const Anchors& anchors) {
    if (anchors == _anchor) return;
    // A pivot that was derived from the old anchors is fixed first; otherwise it would jump with
    // the new ones.
    _pivot = {Pivot()};
    _anchor = anchors;
    Resized();
}

Vector2 RectTransform::Pivot() const {
    if (Relatives().isRootCanvas) return Vector2(0.5f);
    if (_pivot) return _pivot->point;
    // Anchors 0 to 0 give 0, 1 to 1 give 1, and 0 to 1 give 0.5.
    const auto along = [this](Axis axis) { return _anchor.max[axis] == 0 ? 0.f : _anchor.min[axis] == 1 ? 1.f : 0.5f; };
    return {along(AxisX), along(AxisY)};
}

void RectTransform::SetPivot(Vector2 pivot) {
    _pivot = {pivot};
    Resized();
}

Vector2 RectTransform::AnchoredPosition() const {
    // If the transform was placed at x 100 and others have since moved it to 110, the 10 is added
    // here.
    return _position + (Vector2(Owner()->transform.position) - _placedAt);
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    // Forgets any move made by others, which `Place` would otherwise add to the new position.
    _placedAt = Owner()->transform.position;
    _position = position;
    Place();
}

void RectTransform::SetSizeDelta(Vector2 size) {
    // Even an unchanged size must go through while a layout drives an axis, since setting it ends
    // that.
    if (size == _size && !_drivenSize[AxisX] && !_drivenSize[AxisY]) return;
    _size = size;
    _drivenSize = {};
    Resized();
}

Vector2 RectTransform::SizeDelta() const {
    // For a driven axis the delta is worked back: a length of 300 where the anchors leave 200
    // gives 100.
    const Vector2 driven = Size() - AnchorBox().Size();
    return {_drivenSize[AxisX] ? driven.x : _size.x, _drivenSize[AxisY] ? driven.y : _size.y};
}

void RectTransform::SetSize(Vector2 size) {
    SetSizeDelta(size - AnchorBox().Size());
}

Vector2 RectTransform::OffsetMin() const {
    return AnchoredPosition() - SizeDelta() * Pivot();
}

Vector2 RectTransform::OffsetMax() const {
    return OffsetMin() + SizeDelta();
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    SetSizeDelta(max - min);
    // The inverse of `OffsetMin`: from 10 to 110 with the pivot at 0.5 gives a size of 100 and a
    // position of 60, and 60 - 100 * 0.5 is 10 again.
    SetAnchoredPosition(min + (max - min) * Pivot());
}

Rect RectTransform::AnchorBox() const {
    const Rect outer = Parent() ? Parent()->LocalRect() : Rect();
    // In the parent's space: a parent 200 wide with its pivot in the middle spans -100 to 100, so
    // anchors at 0.25 and 0.75 give -50 to 50.
    Rect box = Rect::Between(outer.Min() + outer.Size() * _anchor.min, outer.Min() + outer.Size() * _anchor.max);
    box = _margin.Shrink(box);

    // Where the anchors meet there is no room to shrink: the margin only keeps the pivot off the edge.
    const Vector2 point = box.Min() + box.Size() * Pivot();
    if (!_anchor.Stretches(AxisX)) box = {point.x, box.y, 0, box.height};
    if (!_anchor.Stretches(AxisY)) box = {box.x, point.y, box.width, 0};
    return box;
}

Rect RectTransform::LocalRect() const {
    // Drawing and hit tests ask it of every rectangle, each asking its parent's, every frame.
    const uint64_t world = World::Instance().Revision(), shapes = shapesRevision.load(std::memory_order_relaxed);
    // All rectangles share the shapes counter, so a change to one outdates the rest too, and none
    // needs to know which others depend on it.
    if (_known.rect && _known.shapes == shapes && _known.world == world && _known.screen == Screen::Size()) {
        return *_known.rect;
    }
    // With stretching anchors that leave 200, a size of -20 gives 180; with the pivot at 0.5 the
    // rectangle then starts at -90.
    Vector2 size = Relatives().isRootCanvas ? Screen::Size() : AnchorBox().Size() + _size;
    size = {_drivenSize[AxisX].value_or(size.x), _drivenSize[AxisY].value_or(size.y)};
    const Vector2 corner = -size * Pivot();
    _known = {shapes, world, Screen::Size(), Rect{corner.x, corner.y, size.x, size.y}};
    return *_known.rect;
}

Matrix RectTransform::ScreenMatrix() const {
    // The root's pivot is its middle, so its origin goes to the middle of the screen, whatever its
    // own transform says.
    if (Relatives().isRootCanvas) return Transform{.position = Vector3(Screen::Size() / 2.f, 0)}.ToMatrix();
    return (Parent() ? Parent()->ScreenMatrix() : Matrix(1)) * Owner()->transform.ToMatrix();
}

Vector2 RectTransform::LocalToScreen(Vector2 point) const {
    return MapPoint(ScreenMatrix(), point);
}

Vector2 RectTransform::ScreenToLocal(Vector2 point) const {
    return UnmapPoint(ScreenMatrix(), point);
}

Rect RectTransform::ScreenRect() const {
    return MapBounds(ScreenMatrix(), LocalRect());
}

Vector2 RectTransform::AnchorPoint() const {
    const Rect box = AnchorBox();
    return box.Min() + box.Size() * Pivot();
}

void RectTransform::Place() {
    if (Relatives().isRootCanvas) return;
    Vector3& position = Owner()->transform.position;
    // Must be read before `_placedAt` changes, as it takes in what others have added to the
    // transform. Depth is left alone.
    _position = AnchoredPosition();
    _placedAt = AnchorPoint() + _position;
    position = {_placedAt, position.z};
}

void RectTransform::PlaceSubtree() {
    Place();
    for (RectTransform* child : ActiveChildren()) child->PlaceSubtree();
}

void RectTransform::Resized() {
    // Must come before the placing, which would otherwise read remembered rectangles of the old
    // shape.
    shapesRevision.fetch_add(1, std::memory_order_relaxed);
    PlaceSubtree();
    LayoutScheduler::Instance().Invalidate();
}

float RectTransform::ContentLength(Axis axis) const {
    float length = 0;
    // The longest part decides, and one without an answer counts as 0.
    for (const UiComponent* part : EnabledParts()) length = std::max(length, part->MeasureContent(axis).value_or(0));
    return length;
}

std::optional<float> RectTransform::FittedLength(Axis axis) const {
    const auto* fitter = Part<SizeFitter>();
    return fitter ? fitter->FittedLength(axis) : std::nullopt;
}

float RectTransform::WantedLength(Axis axis) const {
    if (const auto fitted = FittedLength(axis)) return *fitted;
    // After a fitter, the object's own size holds, but only if it is positive and the anchors do
    // not stretch; a size of 0 means as long as the content.
    return _size[axis] > 0 && !_anchor.Stretches(axis) ? _size[axis] : ContentLength(axis);
}

// Unlike `Resized`, this neither places anything nor asks for another layout pass, because it runs
// within one. The caller must call `Place` afterwards.
void RectTransform::SetDrivenSize(Axis axis, std::optional<float> length) {
    if (_drivenSize[axis] == length) return;
    _drivenSize[axis] = length;
    shapesRevision.fetch_add(1, std::memory_order_relaxed);
}

void RectTransform::Drive(Axis axis, float start, float length) {
    SetDrivenSize(axis, length);
    Vector2 position = AnchoredPosition();
    // A start of 10 and a length of 100 with the pivot at 0.5 put the pivot at 60; if the anchor
    // point is at 20, the position is 40.
    position[axis] = start + length * Pivot()[axis] - AnchorPoint()[axis];
    SetAnchoredPosition(position);
}

void RectTransform::RebuildLayout() {
    // Widths are settled in the whole subtree before any height, since the height of wrapped text
    // depends on its width.
    LayOutSubtree(AxisX);
    LayOutSubtree(AxisY);
}

void RectTransform::LayOutSubtree(Axis axis) {
    // Without a fitted length the driven size stays, be it from a parent's layout or from a fitter
    // since disabled.
    if (const auto fitted = FittedLength(axis)) SetDrivenSize(axis, fitted);
    Place();

    // Copies, since a part may give an object its rectangle, which renews every list.
    const std::vector parts = EnabledParts();
    for (UiComponent* part : parts) part->Arrange(axis);
    // Fetched only after the parts have arranged, so it includes children that were given a
    // rectangle by them.
    for (RectTransform* child : std::vector(ActiveChildren())) child->LayOutSubtree(axis);
    // Heights come last, so by now both axes are done for everything below.
    if (axis == AxisY) std::ranges::for_each(parts, &UiComponent::AfterLayout);
}

}  // namespace orvale
