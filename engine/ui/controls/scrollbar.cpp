/*
 * Maps both ways between a scroll view's position and a handle on the bar. With position p and
 * handle share s, the handle starts at p * (1 - s); `OnLateUpdate` writes this to the anchors, and
 * `OnDrag` solves it for p.
 */
#include "engine/ui/controls/scrollbar.h"

#include "engine/maths/scalar.h"

namespace orvale {

Axis Scrollbar::Direction() const {
    const Vector2 size = Area()->Size();
    return size.x > size.y ? AxisX : AxisY;
}

float Scrollbar::HandleShare() const {
    constexpr float Shortest = 0.08f;
    return std::max(_view->VisibleShare(Direction()), Shortest);
}

float Scrollbar::ShareAt(Vector2 screenPoint) const {
    const Rect rect = Area()->LocalRect();
    return ((Area()->ScreenToLocal(screenPoint) - rect.Min()) / rect.Size())[Direction()];
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    _grip = ShareAt(event.position) - _view->Position(Direction()) * (1 - HandleShare());
    // A press beside the handle takes it by its middle, so the `OnDrag` below brings it to the
    // pointer at once.
    if (_grip < 0 || _grip > HandleShare()) _grip = HandleShare() / 2;
    OnDrag(event);
}

void Scrollbar::OnDrag(const PointerEvent& event) {
    if (!IsInteractable()) return;
    // With a share of 0.25 and a grip of 0.05, a pointer at 0.8 gives 0.75 / 0.75, the far end.
    _view->SetPosition(Direction(), InverseLerp(0, 1 - HandleShare(), ShareAt(event.position) - _grip));
}

void Scrollbar::OnLateUpdate() {
    Control::OnLateUpdate();
    if (!_view || !_handle) return;

    const float share = HandleShare();
    _handle->SetActive(share < 1);
    // The bar's own object stays active; just its graphics go.
    for (const auto& track : Owner()->GetComponents<Graphic>()) track->SetEnabled(share < 1);

    const Axis axis = Direction();
    Anchors anchors = Anchors::Stretch();
    anchors.min[axis] = _view->Position(axis) * (1 - share);
    anchors.max[axis] = anchors.min[axis] + share;
    RectTransform::Of(_handle)->SetAnchors(anchors);
}

}  // namespace orvale
