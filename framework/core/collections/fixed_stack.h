#pragma once

#include <functional>
#include <list>
#include <stdexcept>
#include <utility>

namespace orvale {

/// A history: the newest item is on top, and the oldest is evicted when an addition finds it full.
template <class T>
class FixedStack {
public:
    explicit FixedStack(int maxCount) : _maxCount(maxCount) {
        if (maxCount < 1) throw std::invalid_argument("A stack must have room for an item.");
    }

    /// Runs with every item that is evicted or removed, once it is out; not with one that `Get` hands over.
    std::function<void(T)> onInitializeAction;

    int Count() const { return static_cast<int>(_items.size()); }

    void Add(T item) {
        if (Count() >= _maxCount) Discard(_items.begin());
        _items.push_back(std::move(item));
    }

    /// The newest item, or a default one when there is none.
    T Get(bool isRemove = true) {
        if (_items.empty()) return T{};
        T newest = _items.back();
        if (isRemove) _items.pop_back();
        return newest;
    }

    /// Removes the newest item, if any.
    void Remove() {
        if (!_items.empty()) Discard(std::prev(_items.end()));
    }

    void Remove(const std::function<bool(const T&)>& predicate) {
        for (auto next = _items.begin(); next != _items.end();) {
            if (const auto item = next++; predicate(*item)) Discard(item);
        }
    }

    void RemoveAll() {
        while (!_items.empty()) Discard(_items.begin());
    }

private:
    void Discard(std::list<T>::iterator place) {
        T item = std::move(*place);
        _items.erase(place);
        if (onInitializeAction) onInitializeAction(std::move(item));
    }

    std::list<T> _items;
    int _maxCount;
};

}  // namespace orvale
