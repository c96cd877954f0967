/*
 * Pointer handlers only note hover and press; the late update turns these and the interactable
 * state into one tint, so a change in a canvas group above shows without any notice.
 */
#include "engine/ui/controls/control.h"

#include "engine/ui/canvas_group.h"

namespace orvale {

bool Control::IsInteractable() const {
    return _interactable && CanvasGroup::AllowsInteraction(*Area());
}

void Control::OnPointerDown(const PointerEvent&) {
    _isPressed = true;
}

void Control::OnPointerUp(const PointerEvent&) {
    _isPressed = false;
}

void Control::OnPointerEnter(const PointerEvent&) {
    _isHovered = true;
}

void Control::OnPointerExit(const PointerEvent&) {
    _isHovered = false;
}

void Control::OnDisable() {
    // Otherwise a control disabled in mid-press could return still marked as pressed.
    _isHovered = _isPressed = false;
}

void Control::OnLateUpdate() {
    Graphic* graphic = _highlight ? _highlight.Get() : Area()->Part<Graphic>();
    if (!graphic) return;
    // Disabled beats pressed, and pressed beats hovered.
    graphic->tint = !IsInteractable() ? _disabledTint
                    : _isPressed      ? _pressTint
                    : _isHovered      ? _hoverTint
                                      : Color::White;
}

}  // namespace orvale
