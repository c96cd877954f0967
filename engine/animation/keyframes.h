#pragma once

#include <optional>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/data/data_node.h"

namespace orvale {

/// When a key falls, and how the value travels to it from the key before.
struct KeyTime {
    float time = 0;
    std::optional<Ease> ease;
};

/// A moment as a blend between two neighbouring keys; before the first key and after the last, both are that key.
struct KeyBlend {
    size_t from = 0, to = 0;
    float ratio = 0;
};

/// `keys` is not empty; `usualEase` serves those that name none.
KeyBlend BlendAt(const std::vector<KeyTime>& keys, float time, Ease usualEase);

/// Reads `[[time, value], [time, value, "Ease"], ...]` into `keys`, and gives the values.
std::vector<DataNode> ReadKeys(const DataNode& list, std::vector<KeyTime>& keys);

}  // namespace orvale
