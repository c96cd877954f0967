#pragma once

#include "engine/maths/scalar.h"

namespace orvale {

/// A number from the partner, held within bounds; NaN becomes the lower one.
inline float PeerNumber(float value, float low, float high) {
    return std::isnan(value) ? low : Clamp(value, low, high);
}

inline float PeerFraction(float value) {
    return PeerNumber(value, 0, 1);
}

}  // namespace orvale
