/*
 * Collects the owners of the graphics that stop the pointer in drawing order, then reverses them,
 * since what is drawn last lies on top.
 */
#include "engine/ui/pointer/raycast.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace orvale {

std::vector<Ref<SceneObject>> RaycastUi(Vector2 screenPoint) {
    std::vector<Ref<SceneObject>> hits;
    for (const PlacedGraphic& place : Canvas::GraphicsOnScreen()) {
        if (place.StopsPointerAt(screenPoint)) hits.push_back(place.graphic->Owner());
    }
    std::ranges::reverse(hits);
    return hits;
}

}  // namespace orvale
