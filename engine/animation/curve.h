#pragma once

#include <initializer_list>
#include <vector>

#include "engine/animation/keyframes.h"
#include "engine/data/codec.h"

namespace orvale {

/// A number that depends on another, given by keys and level beyond the first and the last. In data it is
/// `[[0, 0], [0.7, 1.1, "OutQuad"], [1, 1]]`, or just the name of an ease, which runs from (0, 0) to (1, 1).
class Curve {
public:
    struct Key {
        float time;
        float value;

        /// Of the way to this key.
        Ease ease = Ease::Linear;
    };

    explicit Curve(Ease ease = Ease::Linear) : Curve({{0, 0}, {1, 1, ease}}) {}

    /// In order of time.
    Curve(std::initializer_list<Key> keys);

    float Evaluate(float time) const;

private:
    friend struct Codec<Curve>;

    std::vector<KeyTime> _keys;
    std::vector<float> _values;
};

template <>
struct Codec<Curve> {
    static void Read(const DataNode& node, Curve& curve);
};

}  // namespace orvale
