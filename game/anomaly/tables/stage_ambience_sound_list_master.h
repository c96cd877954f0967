#pragma once

#include <map>

#include "game/common/stages/master_table.h"

namespace orvale {

/// A sound that may be heard in passing.
struct StageAmbienceSoundListEntry : MasterEntry<StageAmbienceSoundListEntry> {
    int64_t Id = 0;
    int64_t GroupId = 0;

    /// Unlike everywhere else, cameras count from 0 here; -1 stands for all of them.
    int64_t LocationId = 0;
    std::string SoundKey;
    int64_t Weight = 0;

    /// Real milliseconds before it may be picked again.
    int64_t Interval = 0;

    ORVALE_RECORD(StageAmbienceSoundListEntry, Id, GroupId, LocationId, SoundKey, Weight, Interval)
};

using StageAmbienceSoundListContainer = MasterContainer<StageAmbienceSoundListEntry>;

/// The passing sounds of every site.
class StageAmbienceSoundListMaster : public MasterTable<StageAmbienceSoundListEntry> {
public:
    using MasterTable::MasterTable;

    Rows GetStageAmbienceSoundListByGroupId(int64_t groupId) const;

    /// Keeps one site's rows; false, and no change, when it has none.
    bool Setup(int64_t groupId);

    /// Both by `LocationId`.
    const Rows& CurrentDatas() const { return _currentDatas; }
    const std::map<int64_t, Rows>& SeList() const { return _seList; }

    /// Null when the site has no row with that `LocationId`.
    const Rows* GetSeByLocationId(int64_t locationId) const;

private:
    Rows _currentDatas;
    std::map<int64_t, Rows> _seList;
};

}  // namespace orvale
