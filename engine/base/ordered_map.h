#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace orvale {

/// A small map that keeps its entries in the order they were added, for wherever that order shows.
/// Lookups are linear, and adding or removing an entry moves the others.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) : _entries(entries) {}

    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void clear() { _entries.clear(); }

    auto find(const Key& key) { return std::ranges::find(_entries, key, &value_type::first); }
    auto find(const Key& key) const { return std::ranges::find(_entries, key, &value_type::first); }
    bool contains(const Key& key) const { return find(key) != end(); }

    Value& operator[](const Key& key) {
        const auto entry = find(key);
        return entry != end() ? entry->second : _entries.emplace_back(key, Value()).second;
    }

    size_t erase(const Key& key) {
        const auto entry = find(key);
        if (entry == end()) return 0;
        _entries.erase(entry);
        return 1;
    }

    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<value_type> _entries;
};

}  // namespace orvale
