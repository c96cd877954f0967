#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvale {

/// A switch that several owners share: each sets its own tag, and it is on while any tag is set.
class TaggedFlag {
public:
    using Tags = std::vector<std::string>;

    bool IsActive() const { return !_tags.empty(); }
    void Set(std::string_view tag, bool active);
    void Reset() { _tags.clear(); }

    bool Contains(std::string_view tag) const;
    bool ContainsAny(const Tags& tags) const;
    bool ContainsAll(const Tags& tags) const;

    bool IsActiveExcept(std::string_view excludedTag) const { return GetActiveCountExcept(excludedTag) > 0; }
    bool IsActiveExcept(const Tags& excludedTags) const { return GetActiveCountExcept(excludedTags) > 0; }

    int GetActiveCount() const { return static_cast<int>(_tags.size()); }
    int GetActiveCountExcept(std::string_view excludedTag) const { return GetActiveCount() - Contains(excludedTag); }
    int GetActiveCountExcept(const Tags& excludedTags) const;

    /// The tags, oldest first, joined by ", ".
    std::string ToString() const;

private:
    Tags _tags;
};

}  // namespace orvale
