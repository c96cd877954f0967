#pragma once

#include <concepts>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/enum_names.h"
#include "engine/data/data_node.h"
#include "engine/maths/color.h"
#include "engine/maths/rect.h"
#include "engine/maths/vector.h"

namespace orvale {

/// Each object of a cloned subtree, by its original.
using Clones = std::unordered_map<const Object*, Object*>;

/// How a type is written in data files. A specialisation has `static void Read(const DataNode&, T&)`, and, when the
/// type can hold a `Ref`, `static void Relink(T&, const Clones&)`.
template <class T>
struct Codec;

template <class T>
T DataNode::As() const {
    T value{};
    Codec<T>::Read(*this, value);
    return value;
}

/// Points every `Ref` inside `value` that names an original at its clone.
template <class T>
void Relink(T& value, const Clones& clones) {
    if constexpr (requires { Codec<T>::Relink(value, clones); }) Codec<T>::Relink(value, clones);
}

/// Reads a list of `least` to `numbers.size()` numbers; those left out keep their value.
void ReadNumbers(const DataNode& node, std::span<float> numbers, size_t least);

template <>
struct Codec<bool> {
    static void Read(const DataNode& node, bool& value) { value = node.Bool(); }
};

template <std::integral T>
struct Codec<T> {
    static void Read(const DataNode& node, T& value) {
        if (!std::in_range<T>(node.Integer())) node.Fail("the number is out of range");
        value = static_cast<T>(node.Integer());
    }
};

template <std::floating_point T>
struct Codec<T> {
    static void Read(const DataNode& node, T& value) { value = static_cast<T>(node.Number()); }
};

template <>
struct Codec<std::string> {
    static void Read(const DataNode& node, std::string& value) { value = node.IsNull() ? "" : node.Text(); }
};

/// A member's name, or a number.
template <NamedEnum E>
struct Codec<E> {
    static void Read(const DataNode& node, E& value) {
        const auto member =
            node.IsText() ? ParseEnum<E>(node.Text()) : static_cast<E>(node.As<std::underlying_type_t<E>>());
        if (!member) node.Fail("\"" + node.Text() + "\" is not one of the names that this field takes");
        value = *member;
    }
};

/// `[x, y]`, `[x, y, z]` or `[x, y, z, w]`; the z of a `Vector3` may be left out.
template <glm::length_t N>
struct Codec<glm::vec<N, float>> {
    static void Read(const DataNode& node, glm::vec<N, float>& value) {
        float numbers[N];
        for (glm::length_t axis = 0; axis < N; ++axis) numbers[axis] = value[axis];
        ReadNumbers(node, numbers, N == 3 ? 2 : N);
        for (glm::length_t axis = 0; axis < N; ++axis) value[axis] = numbers[axis];
    }
};

template <>
struct Codec<Vector2Int> {
    static void Read(const DataNode& node, Vector2Int& value);
};

/// "#RRGGBB", "#RRGGBBAA", or three or four numbers.
template <>
struct Codec<Color> {
    static void Read(const DataNode& node, Color& value);
};

/// `[x, y, width, height]`.
template <>
struct Codec<Rect> {
    static void Read(const DataNode& node, Rect& value);
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const DataNode& node, std::optional<T>& value) {
        value = node.IsNull() ? std::optional<T>() : node.As<T>();
    }
    static void Relink(std::optional<T>& value, const Clones& clones) {
        if (value) orvale::Relink(*value, clones);
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(const DataNode& node, std::vector<T>& list) {
        list.clear();
        for (const DataNode& element : node.Elements()) list.push_back(element.As<T>());
    }
    static void Relink(std::vector<T>& list, const Clones& clones) {
        if constexpr (!std::same_as<T, bool>) {
            for (T& element : list) orvale::Relink(element, clones);
        }
    }
};

/// A record whose keys are texts or the names of an enumeration. Reading adds to what the map holds.
template <class Map>
    requires std::same_as<typename Map::key_type, std::string> || NamedEnum<typename Map::key_type>
struct Codec<Map> {
    using Key = typename Map::key_type;

    static void Read(const DataNode& node, Map& map) {
        for (const auto& [name, member] : node.Members()) {
            std::optional<Key> key;
            if constexpr (NamedEnum<Key>) {
                if (!(key = ParseEnum<Key>(name))) member.Fail("this is not one of the keys that the map takes");
            } else {
                key = name;
            }
            Codec<typename Map::mapped_type>::Read(member, map[*key]);
        }
    }
    static void Relink(Map& map, const Clones& clones) {
        for (auto& entry : map) orvale::Relink(entry.second, clones);
    }
};

}  // namespace orvale
