#pragma once

#include <optional>

#include "engine/base/ordered_map.h"
#include "engine/data/codec.h"

namespace orvale {

/// A component's lookup table with keys of any type, in the order it was written.
template <class TKey, class TValue>
class SerializableDictionary : public OrderedMap<TKey, TValue> {
public:
    using OrderedMap<TKey, TValue>::OrderedMap;

    std::optional<TValue> TryGetValue(const TKey& key) const {
        const auto entry = this->find(key);
        return entry != this->end() ? std::optional(entry->second) : std::nullopt;
    }
};

/// `[{"key": 1, "value": "a"}, ...]`, where the first pair of a key wins; or a plain record, when the keys are texts or
/// named. Reading replaces all that the dictionary held.
template <class TKey, class TValue>
struct Codec<SerializableDictionary<TKey, TValue>> {
    static void Read(const DataNode& node, SerializableDictionary<TKey, TValue>& dictionary) {
        dictionary.clear();
        if constexpr (std::same_as<TKey, std::string> || NamedEnum<TKey>) {
            if (node.IsRecord()) return Codec<OrderedMap<TKey, TValue>>::Read(node, dictionary);
        }
        for (const DataNode& pair : node.Elements()) {
            const auto key = pair["key"].As<TKey>();
            if (!dictionary.contains(key)) dictionary[key] = pair["value"].As<TValue>();
        }
    }

    static void Relink(SerializableDictionary<TKey, TValue>& dictionary, const Clones& clones) {
        for (auto& entry : dictionary) orvale::Relink(entry.second, clones);
    }
};

}  // namespace orvale
