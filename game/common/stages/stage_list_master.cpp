/*
 * Answers questions about the stage table by scanning its rows, without an index. Single lookups
 * hand out pointers to rows and null for no match, while the list queries filter rows and then
 * sort them by one field. The first and next stage are both read off the list that
 * GetStageListByDifficulties has sorted, so its order decides progression.
 */
#include "game/common/stages/stage_list_master.h"

#include <set>

#include "game/common/stages/stage_keys.h"

namespace orvale {

const StageListEntry* StageListMaster::GetStageById(int64_t id) const {
    return FirstWith(&StageListEntry::Id, id);
}

const StageListEntry* StageListMaster::GetStageByStageId(int64_t stageId) const {
    return FirstWith(&StageListEntry::StageId, stageId);
}

const StageListEntry* StageListMaster::GetStageByStageId(int64_t groupId, int64_t difficultylevel) const {
    return FirstWhere(
        [&](const StageListEntry& row) { return row.GroupId == groupId && row.DifficultyLevel == difficultylevel; });
}

const StageListEntry* StageListMaster::GetStageByGroupId(int64_t groupId) const {
    return FirstWith(&StageListEntry::GroupId, groupId);
}

StageListMaster::Levels StageListMaster::GetAllDifficultyLevels() const {
    // The set both sorts the levels and drops repeats.
    std::set<int> levels;
    for (const StageListEntry& row : GetAll()) levels.insert(static_cast<int>(row.DifficultyLevel));
    return {levels.begin(), levels.end()};
}

StageListMaster::Rows StageListMaster::GetStageListByDifficulties(const Levels& difficultyLevels) const {
    const auto isWanted = [&](const StageListEntry& row) {
        return difficultyLevels.empty() || std::ranges::count(difficultyLevels, row.DifficultyLevel) > 0;
    };
    return SortedBy(&StageListEntry::StageId, Where(isWanted));
}

std::optional<StageListEntry> StageListMaster::GetFirstStage(const Levels& difficultyLevels) const {
    // The list is local to this call, so the row is returned by value; a pointer into it would
    // dangle.
    const Rows rows = GetStageListByDifficulties(difficultyLevels);
    return rows.empty() ? std::nullopt : std::optional(rows.front());
}

std::optional<StageListEntry> StageListMaster::GetNextStage(int64_t stageId, const Levels& difficultyLevels) const {
    // An unknown stage has no successor, even if higher ids exist.
    if (!IsEnableByStageId(stageId)) return std::nullopt;
    for (const StageListEntry& row : GetStageListByDifficulties(difficultyLevels)) {
        // The current stage need not be of a wanted level. With stages 10, 11 and 20 and only
        // level 0 wanted, the list is 10, 20, and stage 11 leads to 20.
        if (row.StageId > stageId) return row;
    }
    return std::nullopt;
}

OrderedMap<int, std::vector<int64_t>> StageListMaster::GetStageIdsGroupedByDifficulty() const {
    OrderedMap<int, std::vector<int64_t>> groups;
    for (const StageListEntry& row : GetAll()) {
        std::vector<int64_t>& ids = groups[static_cast<int>(row.DifficultyLevel)];
        // Insertion at the lower bound keeps the ids sorted: with 10 and 30 present, 20 goes
        // before 30, and a second 20 finds itself there and is skipped.
        const auto place = std::ranges::lower_bound(ids, row.StageId);
        if (place == ids.end() || *place != row.StageId) ids.insert(place, row.StageId);
    }
    return groups;
}

StageListMaster::Rows StageListMaster::GetUniqueGroupEntries() const {
    // Compares addresses, not values, so a repeated row with equal fields still counts as a later
    // one. This works only while the filter passes the table's own rows, not copies.
    const auto isFirstOfGroup = [&](const StageListEntry& row) { return GetStageByGroupId(row.GroupId) == &row; };
    return SortedBy(&StageListEntry::GroupId, Where(isFirstOfGroup));
}

StageListMaster::Rows StageListMaster::GetStageVariants(int64_t groupId) const {
    return SortedBy(&StageListEntry::DifficultyLevel, With(&StageListEntry::GroupId, groupId));
}

std::string StageListMaster::GetFloorImageAddress(const StageListEntry& entry) {
    return StageKeys::Fill(FloorImageAddress, entry.GroupId);
}

std::string StageListMaster::GetImageAddressByGroupId(int64_t groupId) {
    return StageKeys::Fill(ImageAddress, groupId);
}

std::string StageListMaster::GetImageAddressById(int64_t id) const {
    const StageListEntry* row = GetStageById(id);
    return row ? GetImageAddress(*row) : "";
}

std::string StageListMaster::GetImageAddressByStageId(int64_t stageId) const {
    const StageListEntry* row = GetStageByStageId(stageId);
    return row ? GetImageAddress(*row) : "";
}

}  // namespace orvale
