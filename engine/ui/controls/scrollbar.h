#pragma once

#include "engine/ui/controls/scroll_view.h"

namespace orvale {

/// Shows and sets where a scroll view stands, along its own longer side. It moves the anchors of its handle, and hides
/// while all the content is in view.
class Scrollbar final : public Control, public DragHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void OnLateUpdate() override;

    Axis Direction() const;
    float HandleShare() const;
    float ShareAt(Vector2 screenPoint) const;

    Ref<ScrollView> _view;
    Ref<SceneObject> _handle;

    /// How far along the handle it is held, as a share of the bar.
    float _grip = 0;

    ORVALE_FIELDS(Scrollbar, Control, _view, _handle)
};

}  // namespace orvale
