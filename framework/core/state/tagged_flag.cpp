/*
 * Keeps a list of distinct tags, in the order they were set, and answers questions about which are
 * held.
 */
#include "framework/core/state/tagged_flag.h"

#include <algorithm>

#include <fmt/format.h>

namespace orvale {

// Tags are not counted: setting one twice stores it once, so a single release removes it.
// Releasing one that is not held does nothing.
void TaggedFlag::Set(std::string_view tag, bool active) {
    if (!active) {
        std::erase(_tags, tag);
    } else if (!Contains(tag)) {
        _tags.emplace_back(tag);
    }
}

bool TaggedFlag::Contains(std::string_view tag) const {
    return std::ranges::find(_tags, tag) != _tags.end();
}

// An empty list gives false here but true in ContainsAll.
bool TaggedFlag::ContainsAny(const Tags& tags) const {
    return std::ranges::any_of(tags, [this](const auto& tag) { return Contains(tag); });
}

bool TaggedFlag::ContainsAll(const Tags& tags) const {
    return std::ranges::all_of(tags, [this](const auto& tag) { return Contains(tag); });
}

// With A, B and C held, excluding B and D gives 2; excluded tags that are not held make no
// difference.
int TaggedFlag::GetActiveCountExcept(const Tags& excludedTags) const {
    const auto counts = [&](const auto& tag) { return std::ranges::count(excludedTags, tag) == 0; };
    return static_cast<int>(std::ranges::count_if(_tags, counts));
}

std::string TaggedFlag::ToString() const {
    return fmt::format("{}", fmt::join(_tags, ", "));
}

}  // namespace orvale
