/*
 * Builds one toggle entry for each site group and decides which of them are open. SetupAsync has
 * to run first, since the other methods only walk the entries it made. After that the lock on each
 * entry is the shared state: the release methods change it and the queries read it, while the save
 * holds only releases earned through progress.
 */
#include "game/home/selection/stage_toggle_list.h"

#include "engine/tasks/wait.h"
#include "framework/core/popups/popup_manager.h"
#include "framework/core/save/save_file.h"
#include "framework/core/text/string_ex.h"
#include "game/common/developer/debug_options_static.h"
#include "game/common/developer/runtime_environment_resolver.h"
#include "game/common/master_manager.h"

namespace orvale {
namespace {

void AnnounceRelease() {
    PopupManager::Instance()->ShowPopup("StageReleasePopup", "HomeStageReleasePopup", {.isStretch = true});
}

}  // namespace

Task<> StageToggleList::SetupAsync() {
    std::vector<Task<>> setups;
    for (const StageListEntry& site : MasterManager::Instance().StageListMaster().GetUniqueGroupEntries()) {
        // Entries join the list in master order before the joint wait, so the order stays the same
        // whichever set-up finishes first.
        const Entry entry =
            _entries.emplace_back(_entryTemplate->Instantiate(Owner())->GetComponent<StageToggleEntry>());
        entry->toggle->SetGroup(_group);
        setups.push_back(entry->SetupAsync(site, std::ranges::count(_initialLockedGroupIds, site.GroupId) > 0));
    }
    return WhenAll(std::move(setups));
}

void StageToggleList::ApplyReleases(const StageProgress& progress) {
    SaveFile& save = SaveFile::Instance();
    const bool isOpenToDeveloper =
        RuntimeEnvironmentResolver::IsDev() && DebugOptionsStatic::Instance().IsReleaseSResidence;
    for (const Entry& entry : _entries) {
        if (!entry->IsLocked()) continue;
        const int64_t groupId = entry->Site().GroupId;
        // For group 100001 the key becomes is_stage_release_100001.
        const std::string key = StringEx::Replace(SaveStageReleaseKey, SaveReleaseKey, std::to_string(groupId));
        // A saved or developer release opens the site silently and writes nothing. Only the branch
        // below, where progress has just earned it, announces and saves, so the next visit takes
        // this silent path.
        if (save.GetBool(key) || isOpenToDeveloper) {
            entry->SetLocked(false);
        } else if (progress.IsRelease(MasterManager::Instance().StageListMaster(), groupId)) {
            AnnounceRelease();
            save.SetBool(key, true);
            entry->SetLocked(false);
        }
    }
}

void StageToggleList::ReleaseAll() {
    for (const Entry& entry : _entries) {
        if (!entry->IsLocked()) continue;
        entry->SetLocked(false);
        AnnounceRelease();
    }
}

void StageToggleList::ApplyHostReleases(const std::vector<int64_t>& hostReleasedGroupIds) {
    for (const Entry& entry : _entries) {
        const int64_t groupId = entry->Site().GroupId;
        const bool isInitialLocked = std::ranges::count(_initialLockedGroupIds, groupId) > 0;
        // This sets the lock both ways: a second call whose list lacks a group that starts locked
        // closes it again, while a group that starts open stays open even for an empty list.
        entry->SetLocked(isInitialLocked && std::ranges::count(hostReleasedGroupIds, groupId) == 0);
    }
}

std::vector<int64_t> StageToggleList::UnlockedGroupIds() const {
    std::vector<int64_t> ids;
    for (const Entry& entry : _entries) {
        if (!entry->IsLocked()) ids.push_back(entry->Site().GroupId);
    }
    return ids;
}

auto StageToggleList::Find(int64_t groupId) const -> Entry {
    const auto found = std::ranges::find(_entries, groupId, [](const Entry& entry) { return entry->Site().GroupId; });
    return found == _entries.end() ? nullptr : *found;
}

auto StageToggleList::FirstUnlocked() const -> Entry {
    const auto found = std::ranges::find_if(_entries, [](const Entry& entry) { return !entry->IsLocked(); });
    return found == _entries.end() ? nullptr : *found;
}

}  // namespace orvale
