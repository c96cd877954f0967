/*
 * Compares the pointer of each frame with what was hovered, pressed and dragged before, and calls
 * the handlers concerned. `Update` goes through hover, press or drag, and release in that order,
 * so a tap that begins and ends within one frame still works. `_pressed` and `_dragged` last at
 * most from a press to its release, and the methods share one `_event`.
 */
#include "engine/ui/pointer/ui_events.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/time/phase.h"
#include "engine/ui/pointer/dispatch.h"
#include "engine/ui/pointer/raycast.h"

namespace orvale {
namespace {

/// How far a press must travel before it is a drag of something other than what was pressed.
constexpr float DragThreshold = 16;

Ref<SceneObject> TopmostAt(Vector2 screenPoint) {
    const auto hits = RaycastUi(screenPoint);
    return hits.empty() ? nullptr : hits.front();
}

}  // namespace

// The subscription is the last field, so it is made after the state that `Update` uses and
// destroyed before it.
UiEvents::UiEvents() : _phase(OnPhase(Phase::Pointer).Subscribe([this] { Update(); })) {
    Input::Instance();
}

void UiEvents::Select(Ref<SceneObject> object) {
    // The new object is stored before the event is raised, so listeners already see it in
    // `Selected`.
    if (std::exchange(_selected, object) != object) onSelectionChanged.Raise();
}

void UiEvents::Update() {
    const Input& input = Input::Instance();
    _event.position = input.PointerPosition();
    _event.delta = input.PointerDelta();
    const bool wentUp = input.WentUp(PointerButton::Left);
    // A finger that has just been lifted still hits something at its last position; otherwise its
    // release could not be a click.
    const Ref<SceneObject> hit = input.HasPointer() || wentUp ? TopmostAt(_event.position) : nullptr;

    // While a list is dragged by one of its buttons, the objects passing under the pointer do not
    // light up.
    if (!IsPressTakenOver()) Hover(hit);
    if (input.WentDown(PointerButton::Left)) {
        Press(hit);
    } else if (_dragged && _event.delta != Vector2(0)) {
        Drag();
    }
    if (wentUp) Release(hit);
    // This has to follow `Release`, so that exit comes after up and click.
    if (!input.HasPointer()) Hover(nullptr);
    if (input.Wheel() != Vector2(0)) Dispatch(NearestWith<WheelHandler>(hit), &WheelHandler::OnWheel, input.Wheel());
}

// Only the difference between the old and new chains is told: going from a label to the button it
// stands in, the label gets exit and the button hears nothing.
void UiEvents::Hover(const Ref<SceneObject>& hit) {
    std::vector<Ref<SceneObject>> chain;
    for (Ref<SceneObject> object = hit; object; object = object->Parent()) chain.push_back(object);

    const auto before = std::exchange(_hovered, chain);
    for (const auto& object : before) {
        if (!object || std::ranges::count(chain, object)) continue;
        // Also to one that has been hidden, which would otherwise come back looking hovered.
        for (const auto& handler : object->GetComponents<PointerHandler>()) {
            Log::Guard([&] { handler->OnPointerExit(_event); });
        }
    }
    for (const auto& object : chain) {
        if (!std::ranges::count(before, object)) Dispatch(object, &PointerHandler::OnPointerEnter, _event);
    }
}

void UiEvents::Press(const Ref<SceneObject>& hit) {
    _event.pressPosition = _event.position;
    // The two are looked up separately: on a button in a list, the button is pressed and the list
    // is dragged. A press on neither leaves both null and clears the selection.
    _pressed = NearestWith<PointerHandler>(hit);
    _dragged = NearestWith<DragHandler>(hit);
    _isDragging = false;
    Select(_pressed);
    Dispatch(_pressed, &PointerHandler::OnPointerDown, _event);
}

void UiEvents::Drag() {
    if (!_isDragging) {
        // An object that takes both press and drag starts at the first movement. Otherwise 12
        // across and 9 up, a distance of 15, is not yet a drag, while 12 and 16, a distance of 20,
        // is.
        if (_dragged != _pressed && glm::distance(_event.position, _event.pressPosition) < DragThreshold) return;
        _isDragging = true;
        // The answer depends on `_isDragging`, set just above. Emptying `_pressed` rules out a
        // later click and keeps the press taken over until the release.
        if (IsPressTakenOver()) {
            Hover(nullptr);
            Dispatch(std::exchange(_pressed, nullptr), &PointerHandler::OnPointerUp, _event);
        }
        Dispatch(_dragged, &DragHandler::OnBeginDrag, _event);
    }
    Dispatch(_dragged, &DragHandler::OnDrag, _event);
}

void UiEvents::Release(const Ref<SceneObject>& hit) {
    const Ref<SceneObject> pressed = std::exchange(_pressed, nullptr);
    const Ref<SceneObject> dragged = std::exchange(_dragged, nullptr);
    // Decided before "up" is sent, as its handlers may change what is under the pointer. If both
    // sides are null this is true, but `Dispatch` then calls nobody.
    const bool isClick = pressed == NearestWith<PointerHandler>(hit);
    Dispatch(pressed, &PointerHandler::OnPointerUp, _event);
    if (isClick) Dispatch(pressed, &PointerHandler::OnPointerClick, _event);
    if (std::exchange(_isDragging, false)) Dispatch(dragged, &DragHandler::OnEndDrag, _event);
}

}  // namespace orvale
