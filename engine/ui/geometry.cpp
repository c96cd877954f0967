/*
 * Maps points and boxes through the x and y part of a matrix, and reads anchors, alignments and
 * insets from data. Text is looked up in the preset tables, and a name that is not there fails
 * with the list of those that are.
 */
#include "engine/ui/geometry.h"

#include <fmt/format.h>

namespace orvale {
namespace {

template <class T>
struct Preset {
    std::string_view name;
    T value;
};

const Preset<Vector2> Points[] = {
    {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
    {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
    {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}},
};

// Minimum corner, then maximum. An axis on which they agree is pinned, not stretched:
// "stretch-top" spans the width along the top edge.
const Preset<Anchors> Stretches[] = {
    {"stretch", {{0, 0}, {1, 1}}},       {"stretch-x", {{0, 0.5f}, {1, 0.5f}}}, {"stretch-y", {{0.5f, 0}, {0.5f, 1}}},
    {"stretch-top", {{0, 1}, {1, 1}}},   {"stretch-bottom", {{0, 0}, {1, 0}}},  {"stretch-left", {{0, 0}, {0, 1}}},
    {"stretch-right", {{1, 0}, {1, 1}}},
};

template <class T, size_t N>
T ReadPreset(const DataNode& node, const Preset<T> (&presets)[N]) {
    std::vector<std::string_view> names;
    for (const auto& [name, value] : presets) {
        if (name == node.Text()) return value;
        names.push_back(name);
    }
    // Nothing is returned after this, so `Fail` must not come back.
    node.Fail(fmt::format("expected one of: {}", fmt::join(names, ", ")));
}

}  // namespace

Vector2 MapPoint(const Matrix& matrix, Vector2 point) {
    return glm::mat2(matrix) * point + Vector2(matrix[3]);
}

Vector2 UnmapPoint(const Matrix& matrix, Vector2 point) {
    const glm::mat2 linear(matrix);
    // A zero determinant has no inverse.
    return glm::determinant(linear) == 0 ? Vector2(0) : glm::inverse(linear) * (point - Vector2(matrix[3]));
}

Rect MapBounds(const Matrix& matrix, const Rect& rect) {
    const Vector2 center = MapPoint(matrix, rect.Center());
    // Half the box's size, from the absolute value of each column. A 4 by 2 rectangle turned by 90
    // degrees reaches (1, 2), a box 2 wide and 4 high.
    const Vector2 reach =
        (glm::abs(Vector2(matrix[0])) * rect.width + glm::abs(Vector2(matrix[1])) * rect.height) / 2.f;
    return Rect::Between(center - reach, center + reach);
}

void Codec<Anchors>::Read(const DataNode& node, Anchors& anchors) {
    if (node.IsText() && node.Text().starts_with("stretch")) {
        anchors = ReadPreset(node, Stretches);
    } else if (node.IsList() && node.Elements().size() == 4) {
        const auto corners = node.As<Vector4>();
        anchors = {{corners.x, corners.y}, {corners.z, corners.w}};
    } else {
        // Any other name, or two numbers, puts both corners on one point.
        anchors.min = anchors.max = node.As<Alignment>().point;
    }
}

void Codec<Alignment>::Read(const DataNode& node, Alignment& alignment) {
    alignment.point = node.IsText() ? ReadPreset(node, Points) : node.As<Vector2>();
}

void Codec<Insets>::Read(const DataNode& node, Insets& insets) {
    const auto numbers = node.IsNumber() ? std::vector{node.As<float>()} : node.As<std::vector<float>>();
    const size_t count = numbers.size();
    // Must precede the remainders below, which an empty list would make divide by zero.
    if (count != 1 && count != 2 && count != 4) node.Fail("expected 1, 2 or 4 numbers");
    // The remainder repeats short lists: [8, 4] gives left 8, top 4, right 8, bottom 4.
    insets = {numbers[0], numbers[1 % count], numbers[2 % count], numbers[3 % count]};
}

}  // namespace orvale
