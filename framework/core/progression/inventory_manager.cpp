/*
 * Keeps owned items as stacks in two lists, and picks the list by whether the item's id lies in
 * the progress range. Adding, using and removing change the list first and then go through
 * Announce, which raises the item's event, the general one and the change callback. Setting and
 * clearing raise only the change callback, and loading raises nothing. Both lists draw their stack
 * ids from one counter.
 */
#include "framework/core/progression/inventory_manager.h"

#include <algorithm>
#include <iterator>

#include "framework/core/settings/project_settings.h"

namespace orvale {

bool InventoryManager::IsProgressItem(int itemId) {
    const auto settings = ProjectSettings::Instance().Settings();
    // Both thresholds belong to the range.
    return itemId >= settings->progressItemIdMinThreshold && itemId <= settings->progressItemIdMaxThreshold;
}

bool InventoryManager::IsProgressItem(const Ids& ids) {
    return std::ranges::any_of(ids, [](int id) { return IsProgressItem(id); });
}

void InventoryManager::LoadInventory(Stacks inventoryList, Stacks progressInventoryList) {
    _ordinary.stacks = std::move(inventoryList);
    _progress.stacks = std::move(progressInventoryList);
    // The counter ends one above the highest id in either list: ids 3 and 7 give 8, and two empty
    // lists give 1.
    _nextId = 1;
    for (const ItemStacks* list : {&_ordinary, &_progress}) {
        for (const InventoryData& stack : list->stacks) _nextId = std::max(_nextId, stack.Id + 1);
    }
}

InventoryManager::Stacks InventoryManager::GetInventoryDataList(int itemId) const {
    Stacks found;
    for (const ItemStacks* list : {&_ordinary, &_progress}) {
        std::ranges::copy_if(list->stacks, std::back_inserter(found),
                             [&](auto stack) { return stack.ItemId == itemId; });
    }
    // Ids are handed out in rising order, so sorting by id puts the oldest stack first, even
    // across the two lists.
    std::ranges::sort(found, {}, &InventoryData::Id);
    return found;
}

void InventoryManager::AddItem(int itemId, int addCount) {
    ListOf(itemId).stacks.push_back({_nextId++, itemId, addCount});
    Announce(itemId, _onAddItemCallbacks[itemId], _onAddItemAny);
}

bool InventoryManager::UseAnyItem(int itemId, int useCount) {
    // The whole total is checked beforehand, so a use is all or nothing: 7 out of 5 returns false
    // and changes nothing.
    if (!CanUseAnyItem(itemId, useCount)) return false;
    ListOf(itemId).Consume(itemId, useCount);
    Announce(itemId, _onUseItemCallbacks[itemId], _onUseItemAny);
    return true;
}

void InventoryManager::RemoveItem(int itemId) {
    if (!IsProgressItem(itemId)) RemoveAnyItem(itemId);
}

void InventoryManager::RemoveProgressItem(int itemId) {
    if (IsProgressItem(itemId)) RemoveAnyItem(itemId);
}

void InventoryManager::RemoveAnyItem(int itemId) {
    // A removal that took something away is announced as a use; removing an item that is not owned
    // stays silent.
    if (ListOf(itemId).Remove(itemId)) Announce(itemId, _onUseItemCallbacks[itemId], _onUseItemAny);
}

void InventoryManager::SetItemCount(int itemId, int count) {
    if (!IsProgressItem(itemId)) Overwrite(itemId, count);
}

void InventoryManager::SetProgressItemCount(int itemId, int count) {
    if (IsProgressItem(itemId)) Overwrite(itemId, count);
}

void InventoryManager::Overwrite(int itemId, int count) {
    ItemStacks& list = ListOf(itemId);
    list.Remove(itemId);
    // The item's former stacks become a single one with a new id. A count of zero or less leaves
    // none.
    if (count > 0) list.stacks.push_back({_nextId++, itemId, count});
    AnnounceChange();
}

void InventoryManager::ClearInventory() {
    // The id counter runs on, so later stacks do not reuse the ids of cleared ones.
    _ordinary = {};
    AnnounceChange();
}

void InventoryManager::ClearProgressInventory() {
    _progress = {};
    AnnounceChange();
}

void InventoryManager::ClearAllInventory() {
    _ordinary = _progress = {};
    AnnounceChange();
}

int InventoryManager::GetAnyHaveItItemCount(int itemId) const {
    return (IsProgressItem(itemId) ? _progress : _ordinary).Total(itemId);
}

bool InventoryManager::IsHaveItItem(Ids ids) const {
    // Works on its own copy of the ids. If nothing is left after the filter, the answer is false,
    // not true.
    std::erase_if(ids, [](int id) { return IsProgressItem(id); });
    return IsAnyHaveItItem(ids);
}

bool InventoryManager::IsProgressHaveItItem(Ids ids) const {
    std::erase_if(ids, [](int id) { return !IsProgressItem(id); });
    return IsAnyHaveItItem(ids);
}

bool InventoryManager::IsAnyHaveItItem(const Ids& ids) const {
    return !ids.empty() && std::ranges::all_of(ids, [this](int id) { return IsAnyHaveItItem(id); });
}

void InventoryManager::Announce(int itemId, const Event<int>& own, const Event<int, int>& any) const {
    // Read once, after the change, so both events report the same total even if a handler alters
    // the inventory.
    const int total = GetAnyHaveItItemCount(itemId);
    own.Raise(total);
    any.Raise(itemId, total);
    AnnounceChange();
}

void InventoryManager::AnnounceChange() const {
    // Calls a copy, so the callback may replace itself through SetOnInventoryChanged while it
    // runs.
    if (const auto callback = _onInventoryChanged) callback();
}

}  // namespace orvale
