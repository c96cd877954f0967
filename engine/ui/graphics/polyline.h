#pragma once

#include <vector>

#include "engine/ui/graphic.h"

namespace orvale {

/// A line with round ends and joints through points of its object's own space.
class Polyline final : public Graphic {
public:
    Polyline() : Graphic(/*isRaycastTarget=*/false) {}

    std::vector<Vector2> points;
    float width = 2;

    void Paint(Painter& painter) const override;

private:
    ORVALE_FIELDS(Polyline, Graphic, points, width)
};

}  // namespace orvale
