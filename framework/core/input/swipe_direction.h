#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/enum_names.h"
#include "engine/maths/vector.h"

namespace orvale {

/// Bits: a diagonal is one horizontal and one vertical member together.
enum class SwipeDirection : int32_t { None = 0, Right = 1, Left = 2, Up = 4, Down = 8 };
BOOST_DESCRIBE_ENUM(SwipeDirection, None, Right, Left, Up, Down)

constexpr SwipeDirection operator|(SwipeDirection a, SwipeDirection b) {
    return static_cast<SwipeDirection>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

/// The nearest of the eight directions to a movement on the screen.
SwipeDirection SwipeDirectionOf(Vector2 movement);

SwipeDirection Mirrored(SwipeDirection direction, bool horizontally, bool vertically);

/// Whether one of `wanted` is the direction or a part of it, so that `Right` also matches both diagonals to the right.
bool MatchesAny(SwipeDirection direction, const std::vector<SwipeDirection>& wanted);

}  // namespace orvale
