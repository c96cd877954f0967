#pragma once

#include "engine/system/screen.h"

/// The driver speaks in fractions of the picture from its top left; the engine in screen points from the bottom left.
namespace orvale {

inline Vector2 FromPicture(Vector2 fractions) {
    return Vector2(fractions.x, 1 - fractions.y) * Screen::Size();
}

inline Vector2 ToPicture(Vector2 screenPoint) {
    return {screenPoint.x / Screen::Width, 1 - screenPoint.y / Screen::Height};
}

}  // namespace orvale
