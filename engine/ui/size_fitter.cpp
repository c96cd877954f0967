/*
 * Keeps the content's length within the limits; the upper one is applied last and so wins if they
 * cross.
 */
#include "engine/ui/size_fitter.h"

namespace orvale {

std::optional<float> SizeFitter::FittedLength(Axis axis) const {
    if (!(axis == AxisX ? _width : _height)) return std::nullopt;
    const float length = std::max(Area()->ContentLength(axis), _min[axis]);
    return _max[axis] > 0 ? std::min(length, _max[axis]) : length;
}

}  // namespace orvale
