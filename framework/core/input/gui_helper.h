#pragma once

#include "engine/scene/component.h"

/// What the pointer and the selection have to do with the UI. Before the first canvas, nothing.
namespace orvale::GUIHelper {

/// Whether the first finger, or the left mouse button, is down on the UI.
bool IsUIInteractionActive();

bool IsPointerOverUI(Vector2 pointerPos);

/// Whether the pointer is over `target` or something below it, on top or not.
bool IsPointerOverUIObject(const Ref<SceneObject>& target);

bool IsAnyUISelected();

/// Selects the element afresh, even when it is selected already.
void TrySetUIFocus(const Ref<SceneObject>& uiElement);
void ClearUIFocus();

}  // namespace orvale::GUIHelper
