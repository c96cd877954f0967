/*
 * Narrows the ambience sound table to one site and groups its rows by `LocationId`, so that a
 * camera's sounds come from a map lookup instead of a scan.
 */
#include "game/anomaly/tables/stage_ambience_sound_list_master.h"

namespace orvale {

auto StageAmbienceSoundListMaster::GetStageAmbienceSoundListByGroupId(int64_t groupId) const -> Rows {
    return With(&StageAmbienceSoundListEntry::GroupId, groupId);
}

bool StageAmbienceSoundListMaster::Setup(int64_t groupId) {
    Rows rows = GetStageAmbienceSoundListByGroupId(groupId);
    if (rows.empty()) return false;

    _currentDatas = SortedBy(&StageAmbienceSoundListEntry::LocationId, std::move(rows));
    _seList.clear();
    // Rows with locations 0, 2 and 0 give two entries under 0 and one under 2.
    for (const StageAmbienceSoundListEntry& row : _currentDatas) _seList[row.LocationId].push_back(row);
    return true;
}

auto StageAmbienceSoundListMaster::GetSeByLocationId(int64_t locationId) const -> const Rows* {
    // `find` adds no empty entry for an unknown location. The pointer returned lasts until a later
    // `Setup` clears the map.
    const auto entry = _seList.find(locationId);
    return entry == _seList.end() ? nullptr : &entry->second;
}

}  // namespace orvale
