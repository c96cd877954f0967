#pragma once

#include "engine/maths/vector.h"

/// The interfaces through which an enabled component hears of the pointer. An event starts at the graphic that the
/// pointer hits and goes to the nearest object, from there upwards, that has a handler of its kind.
namespace orvale {

/// In points of the logical screen.
struct PointerEvent {
    Vector2 position{0};

    /// Since the last frame.
    Vector2 delta{0};
    Vector2 pressPosition{0};
};

/// Only the left button, or the first finger, presses. A lifted finger gives up, click, exit. When a press turns into a
/// drag of something else, such as the list that a button stands in, the button gets exit, then up, and no click.
class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}

    /// Wherever the pointer has gone since the press.
    virtual void OnPointerUp(const PointerEvent&) {}

    /// After "up", when the pointer is still on the object.
    virtual void OnPointerClick(const PointerEvent&) {}

    /// These two reach every handler from the graphic upwards.
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

    /// Whether a press would do anything, for `InspectUi`. Events arrive either way.
    virtual bool IsInteractable() const { return true; }

protected:
    ~PointerHandler() = default;
};

class DragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    /// Positive is up and to the right.
    virtual void OnWheel(Vector2 notches) = 0;

protected:
    ~WheelHandler() = default;
};

}  // namespace orvale
