/*
 * Fits the logical screen into a surface by the tighter of the two ratios.
 */
#include "engine/system/screen.h"

#include <algorithm>

namespace orvale {

Rect Screen::Letterbox(Vector2Int surfaceSize) {
    const Vector2 surface(surfaceSize);
    const float scale = std::min(surface.x / Width, surface.y / Height);
    // A surface of 2560 by 1600 gives scale 1.333, size 2560 by 1440 and corner (0, 80). An empty
    // one still gets a pixel each way.
    const Vector2 size = glm::max(glm::round(Size() * scale), 1.f);
    const Vector2 corner = glm::floor((surface - size) / 2.f);
    return Rect::Between(corner, corner + size);
}

}  // namespace orvale
