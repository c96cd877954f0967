#pragma once

#include <utility>

/// Operations on any kind of map that say what happened, where the map's own would add or throw.
namespace orvale::DictionaryEx {

template <class Map>
Map::mapped_type GetValueSafe(const Map& self, const typename Map::key_type& key) {
    const auto entry = self.find(key);
    return entry != self.end() ? entry->second : typename Map::mapped_type{};
}

template <class Map>
void AddValueSafe(Map& self, const typename Map::key_type& key, typename Map::mapped_type value) {
    self[key] = std::move(value);
}

template <class Map>
bool RemoveSafe(Map& self, const typename Map::key_type& key) {
    return self.erase(key) > 0;
}

template <class Map>
bool AddIfNotExists(Map& self, const typename Map::key_type& key, typename Map::mapped_type value) {
    if (self.contains(key)) return false;
    self[key] = std::move(value);
    return true;
}

template <class Map>
bool UpdateValueIfExists(Map& self, const typename Map::key_type& key, typename Map::mapped_type newValue) {
    const auto entry = self.find(key);
    if (entry == self.end()) return false;
    entry->second = std::move(newValue);
    return true;
}

/// Of two items with one key, the later stays.
void AddRange(auto& self, const auto& items) {
    for (const auto& [key, value] : items) self[key] = value;
}

}  // namespace orvale::DictionaryEx
