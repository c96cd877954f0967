/*
 * Evaluates a number along keys by blending the two neighbours that `BlendAt` picks. Times and
 * values sit in two vectors with matching indices, because the key helpers handle times and eases
 * only.
 */
#include "engine/animation/curve.h"

#include "engine/maths/scalar.h"

namespace orvale {

Curve::Curve(std::initializer_list<Key> keys) {
    for (const Key& key : keys) {
        _keys.push_back({key.time, key.ease});
        _values.push_back(key.value);
    }
}

float Curve::Evaluate(float time) const {
    // `BlendAt` needs at least one key.
    if (_keys.empty()) return 0;
    const KeyBlend blend = BlendAt(_keys, time, Ease::Linear);
    return LerpUnclamped(_values[blend.from], _values[blend.to], blend.ratio);
}

void Codec<Curve>::Read(const DataNode& node, Curve& curve) {
    if (node.IsText()) {
        curve = Curve(node.As<Ease>());
        return;
    }
    // `ReadKeys` empties only the keys, so old values must go here to keep the indices matched.
    curve._values.clear();
    for (const DataNode& value : ReadKeys(node, curve._keys)) curve._values.push_back(value.As<float>());
}

}  // namespace orvale
