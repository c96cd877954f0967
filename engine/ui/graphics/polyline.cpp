/*
 * Draws each stretch between neighbouring points as a round-ended stroke of its own, and submits
 * them all as one mesh.
 */
#include "engine/ui/graphics/polyline.h"

#include "engine/ui/graphics/shapes.h"
#include "engine/ui/painter.h"

namespace orvale {

void Polyline::Paint(Painter& painter) const {
    if (width <= 0) return;
    const float feather = 1 / painter.Density();
    // A lone point is stroked to itself, which leaves a dot; with no points the loop never runs.
    for (size_t index = points.size() == 1 ? 0 : 1; index < points.size(); ++index) {
        AddStroke(painter.Scratch(), points[index > 0 ? index - 1 : 0], points[index], width, feather, color);
    }
    painter.Submit();
}

}  // namespace orvale
