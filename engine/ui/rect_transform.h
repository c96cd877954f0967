#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/geometry.h"

namespace orvale {

class Canvas;
class UiComponent;

/// The rectangle of a UI object, anchored in its parent's. One unit is a pixel of the logical screen, and y is up.
///
/// The origin of the object's own space is its pivot, and `transform.position` is kept where the pivot lies in the
/// parent's space. Writing that position moves the rectangle too; the transform's scale and rotation apply about the
/// pivot. Sizes that layouts decide are up to date after the frame's layout phase, or after `RebuildLayout`.
class RectTransform final : public Component {
public:
    /// The object's rectangle. One that has none is given one that fills its parent.
    static Ref<RectTransform> Of(const Ref<SceneObject>& object);

    const Anchors& GetAnchors() const { return _anchor; }
    void SetAnchors(const Anchors& anchors);

    Vector2 Pivot() const;
    void SetPivot(Vector2 pivot);

    /// Of the pivot, from its place between the anchors.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);

    /// What is added to the room between the anchors, which is the whole size when they do not stretch.
    Vector2 SizeDelta() const;
    void SetSizeDelta(Vector2 size);

    Vector2 Size() const { return LocalRect().Size(); }
    void SetSize(Vector2 size);

    /// How far the bottom left and top right corners lie from their anchors.
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetOffsets(Vector2 min, Vector2 max);

    /// In the object's own space.
    Rect LocalRect() const;

    /// From the object's own space to the logical screen, which every root canvas covers whichever camera draws it.
    Matrix ScreenMatrix() const;
    Vector2 LocalToScreen(Vector2 point) const;
    Vector2 ScreenToLocal(Vector2 point) const;
    bool ContainsScreenPoint(Vector2 point) const { return LocalRect().Contains(ScreenToLocal(point)); }

    /// The upright box around the rectangle on the logical screen.
    Rect ScreenRect() const;

    /// Lays out this object and all below it now.
    void RebuildLayout();

    /// The tree as layout, drawing and hit tests walk it. None of this may be kept while objects come, go or move.
    RectTransform* Parent() const { return Relatives().parent; }
    const std::vector<RectTransform*>& ActiveChildren() const { return Relatives().children; }
    const std::vector<UiComponent*>& EnabledParts() const { return Relatives().parts; }
    const Canvas* OwnCanvas() const { return Relatives().canvas; }

    /// The first enabled UI component of this object that is a `T`.
    template <class T>
    T* Part() const {
        for (UiComponent* part : EnabledParts()) {
            if (T* found = dynamic_cast<T*>(part)) return found;
        }
        return nullptr;
    }

    /// For layouts: the length that this asks of the one it stands in.
    float WantedLength(Axis axis) const;

    /// For layouts: the length of what this holds, such as a text or a layout's children.
    float ContentLength(Axis axis) const;

    /// For layouts: overrules the size, until `SetSize` is called, and puts the lower edge at `start` of the parent's
    /// space.
    void Drive(Axis axis, float start, float length);

    /// For layouts: the length that a `SizeFitter` gives this, which holds over theirs.
    std::optional<float> FittedLength(Axis axis) const;

private:
    friend class LayoutScheduler;

    struct Links {
        std::optional<uint64_t> revision;
        RectTransform* parent = nullptr;
        std::vector<RectTransform*> children;
        std::vector<UiComponent*> parts;
        const Canvas* canvas = nullptr;
        bool isRootCanvas = false;
    };

    void OnCreate() override;
    void OnFieldsChanged() override;

    /// The rectangle as last worked out, while nothing that it depends on has changed since.
    struct KnownRect {
        uint64_t shapes = 0;
        uint64_t world = 0;
        Vector2 screen{0};
        std::optional<Rect> rect;
    };

    const Links& Relatives() const;
    void JoinParent();
    /// Grows whenever a rectangle's anchors, pivot, margin or size may have changed, which changes those below it.
    /// Trees may be built on other threads.
    static inline std::atomic<uint64_t> shapesRevision = 0;
    void SetDrivenSize(Axis axis, std::optional<float> length);
    Rect AnchorBox() const;
    Vector2 AnchorPoint() const;
    void Place();
    void PlaceSubtree();
    void Resized();
    void LayOutSubtree(Axis axis);

    Anchors _anchor;

    /// Unless it is given, the pivot lies on the edges that the anchors keep to, and else in the middle.
    std::optional<Alignment> _pivot;
    Vector2 _position{0};
    Vector2 _size{0};
    Insets _margin;

    /// What was last written to the transform, which tells when others have moved it. Listed so that clones carry it.
    Vector2 _placedAt{0};

    std::array<std::optional<float>, 2> _drivenSize;
    mutable Links _links;
    mutable KnownRect _known;

    ORVALE_FIELDS(RectTransform, Component, _anchor, _pivot, _position, _size, _margin, _placedAt)
};

}  // namespace orvale
