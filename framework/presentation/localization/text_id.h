#pragma once

#include <compare>
#include <cstdint>

#include "engine/data/codec.h"

namespace orvale {

/// Names a row of the localisation table. Code writes a fixed id as `1001_text`, which is how the tests find it and
/// check that the row exists; `TextId(number)` is for a number that was read from a table or a message.
struct TextId {
    int64_t value = 0;

    constexpr TextId() = default;
    constexpr explicit TextId(int64_t number) : value(number) {}

    auto operator<=>(const TextId&) const = default;
};

consteval TextId operator""_text(unsigned long long number) {
    return TextId(static_cast<int64_t>(number));
}

template <>
struct Codec<TextId> {
    static void Read(const DataNode& node, TextId& id) { id = TextId(node.Integer()); }
};

}  // namespace orvale
