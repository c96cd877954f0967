/*
 * Turns a movement into one of eight directions, and mirrors or matches directions by testing
 * their horizontal and vertical bits.
 */
#include "framework/core/input/swipe_direction.h"

#include <algorithm>
#include <cmath>

#include "engine/maths/scalar.h"
#include "framework/core/collections/bit_flag.h"

namespace orvale {

using enum SwipeDirection;

SwipeDirection SwipeDirectionOf(Vector2 movement) {
    static constexpr SwipeDirection Anticlockwise[] = {Right, Right | Up,  Up,   Left | Up,
                                                       Left,  Left | Down, Down, Right | Down};
    constexpr float SectorDegrees = 45;

    const Vector2 direction = Normalized(movement);
    float degrees = glm::degrees(std::atan2(direction.y, direction.x));
    // `atan2` gives negative angles below the horizontal axis, but the table index must not be
    // negative: straight down is -90, which becomes 270.
    if (degrees < 0) degrees += 360;
    // Adding half a sector centres each one on its direction. For 270 degrees, 292.5 / 45 is 6.5,
    // so index 6, `Down`; for 350, the index is 8, which the remainder wraps to 0, `Right`.
    return Anticlockwise[FloorToInt((degrees + SectorDegrees / 2) / SectorDegrees) % std::size(Anticlockwise)];
}

SwipeDirection Mirrored(SwipeDirection direction, bool horizontally, bool vertically) {
    const auto along = [direction](SwipeDirection one, SwipeDirection other, bool isMirrored) {
        if (BitFlag::IsCheck(direction, one)) return isMirrored ? other : one;
        if (BitFlag::IsCheck(direction, other)) return isMirrored ? one : other;
        return None;
    };
    return along(Right, Left, horizontally) | along(Up, Down, vertically);
}

bool MatchesAny(SwipeDirection direction, const std::vector<SwipeDirection>& wanted) {
    return std::ranges::any_of(
        wanted, [direction](SwipeDirection part) { return part != None && BitFlag::IsCheck(direction, part); });
}

}  // namespace orvale
