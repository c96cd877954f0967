#pragma once

#include "engine/ui/ui_component.h"

namespace orvale {

/// Fades, disables or lets the pointer through all of a subtree at once. Nested groups combine.
class CanvasGroup final : public UiComponent {
public:
    float alpha = 1;

    /// When false, controls below it look and act disabled, but still stop the pointer.
    bool interactable = true;
    bool blocksRaycasts = true;

    /// Whether every group on the object and above it is interactable.
    static bool AllowsInteraction(const RectTransform& area);

private:
    void OnFieldsChanged() override {}

    ORVALE_FIELDS(CanvasGroup, UiComponent, alpha, interactable, blocksRaycasts)
};

}  // namespace orvale
