#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/base/service.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer/handlers.h"

namespace orvale {

/// The service that turns each frame's input into calls of the handlers in handlers.h, and knows the selected object.
/// The first canvas makes it.
class UiEvents {
public:
    UiEvents();

    static UiEvents& Instance() { return Service<UiEvents>(); }

    /// The control that was pressed last, until something else is pressed. A selected input field is being edited.
    const Ref<SceneObject>& Selected() const { return _selected; }
    void Select(Ref<SceneObject> object);

    Event<> onSelectionChanged;

private:
    void Update();
    void Hover(const Ref<SceneObject>& hit);
    void Press(const Ref<SceneObject>& hit);
    void Drag();
    bool IsPressTakenOver() const { return _isDragging && _dragged != _pressed; }
    void Release(const Ref<SceneObject>& hit);

    PointerEvent _event;
    std::vector<Ref<SceneObject>> _hovered;
    Ref<SceneObject> _pressed;
    Ref<SceneObject> _dragged;
    bool _isDragging = false;
    Ref<SceneObject> _selected;
    ScopedSubscription _phase;
};

}  // namespace orvale
