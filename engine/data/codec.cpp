/*
 * Reads the value types that are written as short lists of numbers, or, for a colour, also as
 * text. Wrong counts and malformed texts are reported through the node, which adds the file and
 * the place.
 */
#include "engine/data/codec.h"

#include <algorithm>

#include <fmt/format.h>

namespace orvale {

void ReadNumbers(const DataNode& node, std::span<float> numbers, size_t least) {
    const auto elements = node.Elements();
    if (elements.size() < least || elements.size() > numbers.size()) {
        node.Fail(fmt::format("expected {} numbers, found {}", numbers.size(), elements.size()));
    }
    // The check above keeps this within `numbers`. An element that is not a number throws here,
    // after the ones before it have been stored.
    std::ranges::transform(elements, numbers.begin(), &DataNode::As<float>);
}

void Codec<Vector2Int>::Read(const DataNode& node, Vector2Int& value) {
    // Read as integers, so that 1.5 or a number too large for an `int` is refused, not rounded.
    const auto numbers = node.As<std::vector<int>>();
    if (numbers.size() != 2) node.Fail("expected 2 whole numbers");
    value = {numbers[0], numbers[1]};
}

void Codec<Color>::Read(const DataNode& node, Color& value) {
    if (node.IsText()) {
        const auto color = Color::Parse(node.Text());
        if (!color) node.Fail("expected a colour such as \"#RRGGBB\" or \"#RRGGBBAA\"");
        value = *color;
        return;
    }
    // Alpha starts at 1 and stays so when only three numbers are given: [1, 0, 0] is opaque red.
    float channels[] = {0, 0, 0, 1};
    ReadNumbers(node, channels, 3);
    value = {channels[0], channels[1], channels[2], channels[3]};
}

void Codec<Rect>::Read(const DataNode& node, Rect& value) {
    const auto numbers = node.As<Vector4>();
    value = {numbers.x, numbers.y, numbers.z, numbers.w};
}

}  // namespace orvale
