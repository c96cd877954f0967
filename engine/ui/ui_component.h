#pragma once

#include <optional>

#include "engine/ui/rect_transform.h"

namespace orvale {

/// The base of the components that work on their object's rectangle.
class UiComponent : public Component {
public:
    /// Never null: an object without a rectangle is given one.
    const Ref<RectTransform>& Area() const;

    /// The length that what this shows or arranges would like to have. Heights are asked for once widths are settled.
    virtual std::optional<float> MeasureContent(Axis /*axis*/) const { return std::nullopt; }

    /// Called in a layout pass, parents first: for widths, and then again for heights.
    virtual void Arrange(Axis /*axis*/) {}

    /// Called once everything below the object has been laid out.
    virtual void AfterLayout() {}

protected:
    /// A class that overrides one of these calls it too.
    void OnCreate() override;
    void OnFieldsChanged() override;

private:
    mutable Ref<RectTransform> _area;

    ORVALE_FIELDS(UiComponent, Component)
};

}  // namespace orvale
