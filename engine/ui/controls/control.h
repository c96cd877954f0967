#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/pointer/handlers.h"

namespace orvale {

/// The base of sliders, toggles and fields: it can be switched off, and tints a graphic to answer hover and press.
class Control : public UiComponent, public PointerHandler {
public:
    /// False too when a canvas group says so.
    bool IsInteractable() const override;
    void SetInteractable(bool isInteractable) { _interactable = isInteractable; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

protected:
    /// A class that overrides one of these calls it too.
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    bool _interactable = true;

    /// The object's own graphic unless another is named.
    Ref<Graphic> _highlight;
    Color _hoverTint{1.35f, 1.35f, 1.35f};
    Color _pressTint{0.75f, 0.75f, 0.75f};
    Color _disabledTint{1, 1, 1, 0.4f};

    bool _isHovered = false;
    bool _isPressed = false;

    ORVALE_FIELDS(Control, UiComponent, _interactable, _highlight, _hoverTint, _pressTint, _disabledTint)
};

}  // namespace orvale
