#pragma once

#include "engine/ui/controls/control.h"

namespace orvale {

/// Moves its content, by drag and wheel, behind the content's parent: the viewport, which has a `Mask`.
/// The pointer must be able to hit something in it, if only a clear image.
class ScrollView final : public UiComponent, public DragHandler, public WheelHandler {
public:
    const Ref<SceneObject>& Content() const { return _content; }

    /// From 0 at the left to 1 at the right.
    float HorizontalPosition() const { return Position(AxisX); }
    void SetHorizontalPosition(float position) { SetPosition(AxisX, position); }

    /// From 0 at the bottom to 1 at the top.
    float VerticalPosition() const { return Position(AxisY); }
    void SetVerticalPosition(float position) { SetPosition(AxisY, position); }

    float Position(Axis axis) const;

    /// Also ends any gliding.
    void SetPosition(Axis axis, float position);

    /// How much of the content the viewport shows, at most 1.
    float VisibleShare(Axis axis) const;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(Vector2 notches) override;
    void AfterLayout() override;

private:
    void OnDisable() override;
    void OnLateUpdate() override;

    Ref<RectTransform> Viewport() const;
    float Travel(Axis axis) const;

    /// How far the content has moved left and up from where it starts.
    Vector2 Scrolled() const;
    void ScrollTo(Vector2 scrolled);

    Ref<SceneObject> _content;
    bool _horizontal = false;
    bool _vertical = true;
    bool _inertia = true;
    float _wheelStep = 120;

    bool _isDragging = false;
    Vector2 _scrolledAtPress{0};
    Vector2 _scrolledLastFrame{0};
    Vector2 _velocity{0};

    ORVALE_FIELDS(ScrollView, UiComponent, _content, _horizontal, _vertical, _inertia, _wheelStep)
};

}  // namespace orvale
