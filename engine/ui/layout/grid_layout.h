#pragma once

#include "engine/ui/layout/layout_group.h"

namespace orvale {

/// Sets its children in equal cells, row by row from the top left.
class GridLayout final : public LayoutGroup {
public:
    std::optional<float> MeasureContent(Axis axis) const override;
    void Arrange(Axis axis) override;

    void SetColumns(int columns);

private:
    int Columns() const;
    float BlockLength(Axis axis, int members) const;

    Vector2 _cell{100};
    Vector2 _spacing{0};

    /// 0 for as many as fit.
    int _columns = 0;

    ORVALE_FIELDS(GridLayout, LayoutGroup, _cell, _spacing, _columns)
};

}  // namespace orvale
