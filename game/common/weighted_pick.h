#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/maths/random.h"

namespace orvale {

/// The index of one element of a list, drawn in proportion to its weight; unset when no weight is above 0.
template <class List, class Weight>
std::optional<size_t> PickByWeight(const List& list, Weight weightOf) {
    int64_t total = 0;
    for (const auto& element : list) total += std::invoke(weightOf, element);

    int64_t remaining = Random::Range(0, static_cast<int>(total));
    for (size_t index = 0; index < list.size(); ++index) {
        remaining -= std::invoke(weightOf, list[index]);
        if (remaining < 0) return index;
    }
    return std::nullopt;
}

}  // namespace orvale
