#pragma once

#include "engine/base/event.h"
#include "engine/ui/controls/control.h"

namespace orvale {

/// A number chosen by pressing or dragging along a horizontal track. It moves the anchors of its fill and its handle,
/// whose parent is the track.
class Slider : public Control, public DragHandler {
public:
    float Value() const { return _value; }

    /// Holds the value within the range, and raises `onValueChanged` at once if that changes it.
    void SetValue(float value);

    float MinValue() const { return _min; }
    float MaxValue() const { return _max; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void Arrange(Axis axis) override;

    Event<float> onValueChanged;

private:
    void MoveTo(Vector2 screenPoint);
    void Show();

    float _value = 0;
    float _min = 0;
    float _max = 1;
    bool _wholeNumbers = false;
    Ref<SceneObject> _fill;
    Ref<SceneObject> _handle;

    ORVALE_FIELDS(Slider, Control, _value, _min, _max, _wholeNumbers, _fill, _handle)
};

}  // namespace orvale
