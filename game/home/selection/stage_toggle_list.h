#pragma once

#include <vector>

#include "engine/scene/mould.h"
#include "game/home/progress/stage_progress.h"
#include "game/home/selection/stage_toggle_entry.h"

namespace orvale {

/// One exclusive toggle for each site of the stage list, made below this object, and the rules that unlock them.
class StageToggleList final : public Component {
public:
    using Entry = Ref<StageToggleEntry>;

    static constexpr std::string_view SaveStageReleaseKey = "is_stage_release_%_group_id_%";
    static constexpr std::string_view SaveReleaseKey = "%_group_id_%";

    /// Every site is left as it is for a new player, and none is selected.
    Task<> SetupAsync();

    /// Unlocks what this player has been given or has now earned. The latter is announced and saved.
    void ApplyReleases(const StageProgress& progress);

    /// For developers: announced, but not saved.
    void ReleaseAll();

    /// A co-op guest plays the host's sites: those that start locked open only when the host has them, and the
    /// guest's own progress counts for nothing.
    void ApplyHostReleases(const std::vector<int64_t>& hostReleasedGroupIds);

    /// In the list's order.
    std::vector<int64_t> UnlockedGroupIds() const;
    Entry Find(int64_t groupId) const;

    const std::vector<Entry>& Entries() const { return _entries; }
    Entry FirstUnlocked() const;

private:
    Asset<Mould> _entryTemplate;
    Ref<ToggleGroup> _group;
    std::vector<int64_t> _initialLockedGroupIds;

    std::vector<Entry> _entries;

    ORVALE_FIELDS(StageToggleList, Component, _entryTemplate, _group, _initialLockedGroupIds)
};

}  // namespace orvale
