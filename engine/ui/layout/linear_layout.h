#pragma once

#include "engine/ui/layout/layout_group.h"

namespace orvale {

/// Sets its children in a row or a column.
class LinearLayout : public LayoutGroup {
public:
    std::optional<float> MeasureContent(Axis axis) const override;
    void Arrange(Axis axis) override;

protected:
    explicit LinearLayout(Axis direction) : _direction(direction) {}

private:
    void ArrangeAlong();
    void ArrangeAcross(Axis axis);

    Axis _direction;
    float _spacing = 0;

    /// Every child takes the full breadth, as one whose anchors stretch that way always does.
    bool _stretch = false;

    ORVALE_FIELDS(LinearLayout, LayoutGroup, _spacing, _stretch)
};

/// From left to right.
class HorizontalLayout final : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(AxisX) {}

private:
    ORVALE_FIELDS(HorizontalLayout, LinearLayout)
};

/// From top to bottom.
class VerticalLayout final : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(AxisY) {}

private:
    ORVALE_FIELDS(VerticalLayout, LinearLayout)
};

}  // namespace orvale
