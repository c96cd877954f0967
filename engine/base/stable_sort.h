#pragma once

#include <algorithm>
#include <functional>

namespace orvale {

/// Sorts a short list by a key, leaving equal elements in their order. Use it in place of `std::stable_sort`, which in
/// this standard library calls a deprecated function that the compiler then refuses.
template <class List, class Key, class Compare = std::ranges::less>
void StableSortBy(List& list, Key key, Compare compare = {}) {
    for (auto next = list.begin(); next != list.end(); ++next) {
        const auto place = std::ranges::upper_bound(list.begin(), next, std::invoke(key, *next), compare, key);
        std::rotate(place, next, next + 1);
    }
}

}  // namespace orvale
