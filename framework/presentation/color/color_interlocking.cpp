/*
 * Compares an image's colour each frame, rounded to eight bits, with the last one remembered, and
 * writes to the target only on a difference.
 */
#include "framework/presentation/color/color_interlocking.h"

#include "engine/maths/scalar.h"

namespace orvale {
namespace {

Color ToEightBits(Color color) {
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return Color::FromBytes(byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

}  // namespace

void ColorInterlocking::OnStart() {
    // Starts from the target's own colour, so the first update already copies the image's if they
    // differ.
    _targetColor = ToEightBits(Target()->color);
}

void ColorInterlocking::OnUpdate() {
    const Color color = ToEightBits(_baseImage->color);
    if (color != _targetColor) Target()->color = _targetColor = color;
}

}  // namespace orvale
