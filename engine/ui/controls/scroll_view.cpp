/*
 * Scrolls by rewriting the content's anchored position. Drag, wheel, `SetPosition` and glide all
 * end in `ScrollTo`, which clamps to the travel. The place itself is not stored: `Scrolled`
 * measures it from the rectangles. While a drag lasts, `OnLateUpdate` measures the speed with
 * which the content glides on after release.
 */
#include "engine/ui/controls/scroll_view.h"

#include "engine/maths/scalar.h"
#include "engine/time/time.h"
#include "engine/ui/layout_scheduler.h"

namespace orvale {
namespace {

/// The share of a glide's speed that is left after a second.
constexpr float GlideDecay = 0.05f;

/// In pixels a second.
constexpr float SlowestGlide = 5;

/// How quickly, per second, the speed that a drag will end with follows the pointer's.
constexpr float SpeedResponse = 12;

}  // namespace

Ref<RectTransform> ScrollView::Viewport() const {
    return RectTransform::Of(_content->Parent());
}

float ScrollView::Travel(Axis axis) const {
    return std::max(RectTransform::Of(_content)->Size()[axis] - Viewport()->Size()[axis], 0.f);
}

float ScrollView::VisibleShare(Axis axis) const {
    const float shown = Viewport()->Size()[axis];
    // When there is travel, the sum is the content's size: 200 shown with 600 of travel gives
    // 0.25.
    return Travel(axis) > 0 ? shown / (shown + Travel(axis)) : 1;
}

Vector2 ScrollView::Scrolled() const {
    const Rect viewport = Viewport()->LocalRect(), content = RectTransform::Of(_content)->LocalRect();
    const Vector2 at = _content->transform.position;
    return {viewport.x - (at.x + content.x), at.y + content.Max().y - viewport.Max().y};
}

void ScrollView::ScrollTo(Vector2 scrolled) {
    const Vector2 target = glm::clamp(scrolled, Vector2(0), Vector2(Travel(AxisX), Travel(AxisY)));
    const Ref<RectTransform> content = RectTransform::Of(_content);
    // Scrolling further right moves the content left, hence the minus. An axis that is switched
    // off multiplies by 0 and stays where it is.
    content->SetAnchoredPosition(content->AnchoredPosition() +
                                 (target - Scrolled()) * Vector2(-_horizontal, _vertical));
}

float ScrollView::Position(Axis axis) const {
    const float share = InverseLerp(0, Travel(axis), Scrolled()[axis]);
    // `Scrolled` counts down from the top, while the vertical position is 1 there.
    return axis == AxisX ? share : 1 - share;
}

void ScrollView::SetPosition(Axis axis, float position) {
    // Pending layout comes first, as the travel and the place are measured from the present sizes.
    LayoutScheduler::Instance().Flush();
    Vector2 scrolled = Scrolled();
    scrolled[axis] = (axis == AxisX ? position : 1 - position) * Travel(axis);
    _velocity = Vector2(0);
    ScrollTo(scrolled);
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    _isDragging = true;
    _scrolledAtPress = _scrolledLastFrame = Scrolled();
    _velocity = Vector2(0);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    // Measured from the press, not from the last event, so a pointer that overshoots the end must
    // come back before the content moves again.
    const Vector2 moved = Viewport()->ScreenToLocal(event.position) - Viewport()->ScreenToLocal(event.pressPosition);
    ScrollTo(_scrolledAtPress + moved * Vector2(-1, 1));
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    _isDragging = false;
}

void ScrollView::OnWheel(Vector2 notches) {
    _velocity = Vector2(0);
    // A view that does not scroll vertically turns vertical notches into horizontal ones: y of -1
    // moves it right by one step.
    ScrollTo(Scrolled() + Vector2(_vertical ? notches.x : notches.x - notches.y, -notches.y) * _wheelStep);
}

void ScrollView::AfterLayout() {
    // The sizes may have changed, so the old place is clamped to the new travel.
    if (_content) ScrollTo(Scrolled());
}

void ScrollView::OnDisable() {
    _isDragging = false;
    _velocity = Vector2(0);
}

void ScrollView::OnLateUpdate() {
    const float seconds = Time::UnscaledDeltaTime();
    if (!_inertia || seconds <= 0) return;
    if (_isDragging) {
        const Vector2 moved = Scrolled() - std::exchange(_scrolledLastFrame, Scrolled());
        // At 60 frames a second this goes a fifth of the way each frame. Holding still before
        // release lets the speed die away.
        _velocity = Lerp(_velocity, moved / seconds, seconds * SpeedResponse);
    } else if (glm::length(_velocity) > SlowestGlide) {
        // The power makes the decay independent of the frame rate: two half seconds leave as much
        // as one whole.
        _velocity *= std::pow(GlideDecay, seconds);
        ScrollTo(Scrolled() + _velocity * seconds);
    }
}

}  // namespace orvale
