#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

#include "engine/maths/random.h"

/// Operations on lists for which a missing element or a bad index is no error.
namespace orvale::ListEx {

/// Unless an equal element is there already.
template <class T>
void AddSafe(std::vector<T>& self, const std::type_identity_t<T>& data) {
    if (std::ranges::find(self, data) == self.end()) self.push_back(data);
}

template <class T>
bool RemoveFirst(std::vector<T>& self, auto match) {
    const auto element = std::ranges::find_if(self, match);
    if (element == self.end()) return false;
    self.erase(element);
    return true;
}

template <class T>
void RemoveSafe(std::vector<T>& self, const std::type_identity_t<T>& data) {
    RemoveFirst(self, [&](const T& element) { return element == data; });
}

template <class T>
int RemoveAllSafe(std::vector<T>& self, auto match) {
    return static_cast<int>(std::erase_if(self, match));
}

template <class T>
void ClearSafe(std::vector<T>& self) {
    self.clear();
}

template <class T>
T GetValueSafe(const std::vector<T>& self, int id) {
    return id >= 0 && id < std::ssize(self) ? self[id] : T{};
}

template <class T>
T FindSafe(const std::vector<T>& self, auto match) {
    const auto element = std::ranges::find_if(self, match);
    return element != self.end() ? *element : T{};
}

template <class T>
void MoveToFirst(std::vector<T>& self, const std::type_identity_t<T>& item) {
    if (const auto at = std::ranges::find(self, item); at != self.end()) std::rotate(self.begin(), at, at + 1);
}

template <class T>
void MoveToLast(std::vector<T>& self, const std::type_identity_t<T>& item) {
    if (const auto at = std::ranges::find(self, item); at != self.end()) std::rotate(at, at + 1, self.end());
}

/// Draws from the run's random source, so a seeded run shuffles alike on every machine.
template <class T>
void Shuffle(std::vector<T>& self) {
    for (int count = static_cast<int>(self.size()); count > 1; --count) {
        std::ranges::swap(self[count - 1], self[Random::Range(0, count)]);
    }
}

}  // namespace orvale::ListEx
