/*
 * Turns a pointer's place into a value, and the value into anchors. Press and drag go through
 * `MoveTo` to `SetValue`, which moves the fill and handle before it raises the event.
 */
#include "engine/ui/controls/slider.h"

#include "engine/maths/scalar.h"

namespace orvale {

void Slider::SetValue(float value) {
    // Clamping comes last, so the range wins over rounding.
    value = Clamp(_wholeNumbers ? Round(value) : value, _min, _max);
    if (std::exchange(_value, value) == value) return;
    Show();
    onValueChanged.Raise(value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    MoveTo(event.position);
}

void Slider::OnDrag(const PointerEvent& event) {
    MoveTo(event.position);
}

void Slider::Arrange(Axis) {
    Show();
}

void Slider::MoveTo(Vector2 screenPoint) {
    if (!IsInteractable()) return;
    const Ref<SceneObject>& moved = _handle ? _handle : _fill;
    // Anchors are fractions of the parent, so the pointer is measured there too. In a range of -10
    // to 10, a quarter of the way along gives -5.
    const Ref<RectTransform> track = moved ? RectTransform::Of(moved->Parent()) : Area();
    const Rect rect = track->LocalRect();
    SetValue(Lerp(_min, _max, InverseLerp(rect.x, rect.Max().x, track->ScreenToLocal(screenPoint).x)));
}

void Slider::Show() {
    const auto span = [](const Ref<SceneObject>& object, float from, float to) {
        if (!object) return;
        const Ref<RectTransform> area = RectTransform::Of(object);
        area->SetAnchors({{from, area->GetAnchors().min.y}, {to, area->GetAnchors().max.y}});
    };
    const float share = InverseLerp(_min, _max, _value);
    span(_fill, 0, share);
    // Equal x anchors place the handle without stretching it.
    span(_handle, share, share);
}

}  // namespace orvale
