#pragma once

#include <cstdint>
#include <vector>

namespace orvale {

/// One stack of items of one kind.
struct InventoryData {
    int64_t Id = 0;
    int ItemId = 0;
    int Count = 0;

    bool operator==(const InventoryData&) const = default;
};

/// One list of an inventory. An item may have several stacks, which are never merged.
struct ItemStacks {
    std::vector<InventoryData> stacks;

    int Total(int itemId) const;

    /// Takes from the stacks with the lowest ids first, and drops those that are used up.
    void Consume(int itemId, int useCount);

    /// Whether there was a stack to remove.
    bool Remove(int itemId);
};

}  // namespace orvale
