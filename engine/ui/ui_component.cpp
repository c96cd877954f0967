/*
 * Finds the rectangle at creation or on first need and keeps it, and asks for a layout when fields
 * change.
 */
#include "engine/ui/ui_component.h"

#include "engine/ui/layout_scheduler.h"

namespace orvale {

const Ref<RectTransform>& UiComponent::Area() const {
    if (!_area) _area = RectTransform::Of(Owner());
    return _area;
}

void UiComponent::OnCreate() {
    Area();
}

void UiComponent::OnFieldsChanged() {
    LayoutScheduler::Instance().Invalidate();
}

}  // namespace orvale
