#pragma once

#include <functional>
#include <map>
#include <vector>

#include "framework/core/managers/singleton_component.h"
#include "framework/core/progression/item_stacks.h"

namespace orvale {

/// The items that the player owns, in memory only. Progress items, whose range of ids the project settings give, are
/// listed apart from the ordinary ones. An operation comes in up to three forms: the plain one passes over progress
/// items, the "Progress" one over ordinary items, and the "Any" one takes both.
class InventoryManager : public SingletonComponent<InventoryManager> {
public:
    using Stacks = std::vector<InventoryData>;
    using Ids = std::vector<int>;

    static bool IsProgressItem(int itemId);

    /// Whether any of them is one.
    static bool IsProgressItem(const Ids& ids);

    void LoadInventory(Stacks inventoryList, Stacks progressInventoryList);
    Stacks GetInventoryList() const { return _ordinary.stacks; }
    Stacks GetProgressInventoryList() const { return _progress.stacks; }

    /// The item's stacks, oldest first.
    Stacks GetInventoryDataList(int itemId) const;

    /// As a new stack.
    void AddItem(int itemId, int addCount);

    bool UseItem(int itemId, int useCount) { return !IsProgressItem(itemId) && UseAnyItem(itemId, useCount); }
    bool UseProgressItem(int itemId, int useCount) { return IsProgressItem(itemId) && UseAnyItem(itemId, useCount); }
    bool UseAnyItem(int itemId, int useCount);

    void RemoveItem(int itemId);
    void RemoveProgressItem(int itemId);
    void RemoveAnyItem(int itemId);

    /// These count as neither an add nor a use.
    void SetItemCount(int itemId, int count);
    void SetProgressItemCount(int itemId, int count);
    void ClearInventory();
    void ClearProgressInventory();
    void ClearAllInventory();

    int GetHaveItItemCount(int itemId) const { return _ordinary.Total(itemId); }
    int GetProgressHaveItItemCount(int itemId) const { return _progress.Total(itemId); }
    int GetAnyHaveItItemCount(int itemId) const;

    bool CanUseItem(int itemId, int useCount) const {
        return !IsProgressItem(itemId) && CanUseAnyItem(itemId, useCount);
    }
    bool CanUseProgressItem(int itemId, int useCount) const {
        return IsProgressItem(itemId) && CanUseAnyItem(itemId, useCount);
    }
    bool CanUseAnyItem(int itemId, int useCount) const { return GetAnyHaveItItemCount(itemId) >= useCount; }

    bool IsHaveItItem(int itemId) const { return GetHaveItItemCount(itemId) > 0; }
    bool IsProgressHaveItItem(int itemId) const { return GetProgressHaveItItemCount(itemId) > 0; }
    bool IsAnyHaveItItem(int itemId) const { return GetAnyHaveItItemCount(itemId) > 0; }

    /// Whether `ids` names items of the form's kind, and all of those are owned.
    bool IsHaveItItem(Ids ids) const;
    bool IsProgressHaveItItem(Ids ids) const;
    bool IsAnyHaveItItem(const Ids& ids) const;

    /// Raised with the item's new total: its own event first, then the one for any item, then the change callback.
    /// A callback lasts until its owner goes or unregisters; unregistering drops all of that owner's.
    using ItemCallback = Event<int>::Handler;
    using AnyItemCallback = Event<int, int>::Handler;
    Subscription RegisterAddItemCallback(int itemId, Ref<const Object> owner, ItemCallback callback) {
        return _onAddItemCallbacks[itemId].Subscribe(std::move(owner), std::move(callback));
    }
    Subscription RegisterUseItemCallback(int itemId, Ref<const Object> owner, ItemCallback callback) {
        return _onUseItemCallbacks[itemId].Subscribe(std::move(owner), std::move(callback));
    }
    void UnregisterAddItemCallback(int itemId, const Object* owner) { _onAddItemCallbacks[itemId].Unsubscribe(owner); }
    void UnregisterUseItemCallback(int itemId, const Object* owner) { _onUseItemCallbacks[itemId].Unsubscribe(owner); }
    Subscription RegisterAddItemAnyCallback(Ref<const Object> owner, AnyItemCallback callback) {
        return _onAddItemAny.Subscribe(std::move(owner), std::move(callback));
    }
    Subscription RegisterUseItemAnyCallback(Ref<const Object> owner, AnyItemCallback callback) {
        return _onUseItemAny.Subscribe(std::move(owner), std::move(callback));
    }
    void UnregisterAddItemAnyCallback(const Object* owner) { _onAddItemAny.Unsubscribe(owner); }
    void UnregisterUseItemAnyCallback(const Object* owner) { _onUseItemAny.Unsubscribe(owner); }

    void SetOnInventoryChanged(std::function<void()> callback) { _onInventoryChanged = std::move(callback); }

private:
    ItemStacks& ListOf(int itemId) { return IsProgressItem(itemId) ? _progress : _ordinary; }
    void Overwrite(int itemId, int count);
    void Announce(int itemId, const Event<int>& own, const Event<int, int>& any) const;
    void AnnounceChange() const;

    ItemStacks _ordinary;
    ItemStacks _progress;
    int64_t _nextId = 1;
    std::map<int, Event<int>> _onAddItemCallbacks;
    std::map<int, Event<int>> _onUseItemCallbacks;
    Event<int, int> _onAddItemAny;
    Event<int, int> _onUseItemAny;
    std::function<void()> _onInventoryChanged;

    ORVALE_FIELDS(InventoryManager, SingletonComponent)
};

}  // namespace orvale
