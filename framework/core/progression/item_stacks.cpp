/*
 * Counts, spends and removes the stacks of a single item, found by a linear scan on `ItemId`, so
 * stacks of other items stay untouched.
 */
#include "framework/core/progression/item_stacks.h"

#include <algorithm>

namespace orvale {

int ItemStacks::Total(int itemId) const {
    int total = 0;
    for (const InventoryData& stack : stacks) total += stack.ItemId == itemId ? stack.Count : 0;
    return total;
}

void ItemStacks::Consume(int itemId, int useCount) {
    std::vector<InventoryData*> oldestFirst;
    for (InventoryData& stack : stacks) {
        if (stack.ItemId == itemId) oldestFirst.push_back(&stack);
    }
    // Sorting pointers rather than stacks leaves the list's own order alone.
    std::ranges::sort(oldestFirst, {}, &InventoryData::Id);

    // With counts 3 and 5, using 4 empties the first stack and leaves 4 in the second. A demand
    // beyond the total is cut short without notice.
    for (InventoryData* stack : oldestFirst) {
        if (useCount <= 0) break;
        const int taken = std::min(useCount, stack->Count);
        stack->Count -= taken;
        useCount -= taken;
    }
    // Erasing waits until here because it would invalidate the pointers above.
    std::erase_if(stacks, [itemId](const InventoryData& stack) { return stack.ItemId == itemId && stack.Count <= 0; });
}

bool ItemStacks::Remove(int itemId) {
    return std::erase_if(stacks, [itemId](const InventoryData& stack) { return stack.ItemId == itemId; }) > 0;
}

}  // namespace orvale
