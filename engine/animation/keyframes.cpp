/*
 * Finds the keys around a moment and reads key lists from data, for curves and tracks alike.
 * Values stay with the caller, who looks them up by the indices in `KeyBlend`, so they must be
 * stored in the order of the keys.
 */
#include "engine/animation/keyframes.h"

#include "engine/data/codec.h"
#include "engine/maths/scalar.h"

namespace orvale {

KeyBlend BlendAt(const std::vector<KeyTime>& keys, float time, Ease usualEase) {
    // This is the first key strictly later than `time`. Of several keys at the same moment the
    // last therefore wins, and the two neighbours blended below are never at the same time.
    const size_t next = std::ranges::upper_bound(keys, time, {}, &KeyTime::time) - keys.begin();
    if (next == 0) return {};
    if (next == keys.size()) return {next - 1, next - 1};
    const float ratio = InverseLerp(keys[next - 1].time, keys[next].time, time);
    return {next - 1, next, Eased(keys[next].ease.value_or(usualEase), ratio)};
}

std::vector<DataNode> ReadKeys(const DataNode& list, std::vector<KeyTime>& keys) {
    keys.clear();
    std::vector<DataNode> values;
    for (const DataNode& key : list.Elements()) {
        const auto parts = key.Elements();
        if (parts.size() != 2 && parts.size() != 3) key.Fail("a key is [time, value] or [time, value, ease]");
        const float time = parts[0].As<float>();
        // Equal times are allowed: two keys at one moment make the value jump there.
        if (!keys.empty() && time < keys.back().time) key.Fail("keys must be in order of time");
        keys.push_back({time, parts.size() == 3 ? parts[2].As<std::optional<Ease>>() : std::nullopt});
        values.push_back(parts[1]);
    }
    if (keys.empty()) list.Fail("expected at least one key");
    return values;
}

}  // namespace orvale
