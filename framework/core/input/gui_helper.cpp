/*
 * Answers questions about the pointer by casting a fresh ray into the UI on each call, and changes
 * the selection through `UiEvents`, doing nothing when that service is absent.
 */
#include "framework/core/input/gui_helper.h"

#include "engine/input/input.h"
#include "engine/ui/pointer/raycast.h"
#include "engine/ui/pointer/ui_events.h"

namespace orvale::GUIHelper {

bool IsUIInteractionActive() {
    const auto touch = Input::Instance().FirstTouch();
    return touch && touch->phase != TouchPhase::Ended && IsPointerOverUI(touch->position);
}

bool IsPointerOverUI(Vector2 pointerPos) {
    return !RaycastUi(pointerPos).empty();
}

bool IsPointerOverUIObject(const Ref<SceneObject>& target) {
    for (const Ref<SceneObject>& hit : RaycastUi(Input::Instance().PointerPosition())) {
        // Climbs from the hit object to its root, so a hit on a label inside a button also counts
        // for the button.
        for (Ref<SceneObject> object = hit; object; object = object->Parent()) {
            if (object == target) return true;
        }
    }
    return false;
}

bool IsAnyUISelected() {
    const UiEvents* events = FindService<UiEvents>();
    return events && events->Selected();
}

void TrySetUIFocus(const Ref<SceneObject>& uiElement) {
    UiEvents* events = FindService<UiEvents>();
    if (!events || !uiElement) return;
    // Clearing first makes the next call a real change even if `uiElement` is the current
    // selection.
    events->Select(nullptr);
    events->Select(uiElement);
}

void ClearUIFocus() {
    if (UiEvents* events = FindService<UiEvents>()) events->Select(nullptr);
}

}  // namespace orvale::GUIHelper
