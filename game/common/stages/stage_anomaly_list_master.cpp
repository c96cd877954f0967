/*
 * Answers queries about a stage's anomalies from two sets of rows. `Setup` picks the rows for one
 * difficulty, and `MaxLocationId` and `GetAnomaly` read that selection, while the other queries go
 * through the whole table whatever was set up.
 */
#include "game/common/stages/stage_anomaly_list_master.h"

namespace orvale {

namespace {

using Row = StageAnomalyListEntry;

template <class Value>
auto FillBuckets(const StageAnomalyListMaster& table, Value (*valueOf)(const Row&)) {
    StageAnomalyListMaster::Buckets<std::set<Value>> buckets;
    // A table that has not loaded gives no buckets at all, whereas a loaded one gives all four,
    // even if some are empty.
    if (!table.IsCompleteLoading()) return buckets;
    for (const int level : {0, 1, 2, 10}) {
        std::set<Value>& bucket = buckets[level];
        for (const Row& row : table.GetAll()) {
            // Level 0 takes its own rows only, and the others take everything up to their level: a
            // row of level 1 lands in 1, 2 and 10, one of level 0 in all four.
            if (level == 0 ? row.DifficultyLevel == 0 : row.DifficultyLevel <= level) bucket.insert(valueOf(row));
        }
    }
    return buckets;
}

}  // namespace

void StageAnomalyListMaster::Setup(int64_t stageDifficulty) {
    const auto takesPart = [&](const Row& row) { return row.DifficultyLevel <= stageDifficulty; };
    // Replaces the earlier selection, so pointers obtained from `GetAnomaly` must not be kept
    // across a call.
    _currentDatas = SortedBy(&Row::AnomalyId, Where(takesPart));
}

int64_t StageAnomalyListMaster::MaxLocationId() const {
    // `std::ranges::max` must not be given an empty range.
    return _currentDatas.empty() ? 0 : std::ranges::max(_currentDatas, {}, &Row::LocationId).LocationId;
}

const Row* StageAnomalyListMaster::GetAnomaly(int64_t anomalyId, int64_t locationId) const {
    for (const Row& row : _currentDatas) {
        if (row.AnomalyId == anomalyId && row.LocationId == locationId) return &row;
    }
    return nullptr;
}

std::vector<int64_t> StageAnomalyListMaster::GetAllUniqueAnomalyIds() const {
    std::vector<int64_t> ids;
    for (const Row& row : GetAll()) {
        // Comparing addresses keeps just the first row of each id, in file order: 7, 3, 7 gives 7,
        // 3.
        if (FirstWith(&Row::AnomalyId, row.AnomalyId) == &row) ids.push_back(row.AnomalyId);
    }
    return ids;
}

auto StageAnomalyListMaster::GetAnomaliesByAnomalyId(int64_t anomalyId) const -> Rows {
    return With(&Row::AnomalyId, anomalyId);
}

auto StageAnomalyListMaster::GetAnomaliesByLocation(int64_t locationId) const -> Rows {
    return With(&Row::LocationId, locationId);
}

auto StageAnomalyListMaster::GetUniqueAnomalyIdsByDifficulty() const -> Buckets<std::set<int64_t>> {
    // The plus turns the lambda into a function pointer, from which `Value` can be deduced.
    return FillBuckets(*this, +[](const Row& row) { return row.AnomalyId; });
}

auto StageAnomalyListMaster::GetUniqueAnomalyIdAndDifficultyByDifficulty() const
    -> Buckets<std::set<std::pair<int64_t, int64_t>>> {
    // An id listed at two difficulties yields two pairs here.
    return FillBuckets(*this, +[](const Row& row) { return std::pair(row.AnomalyId, row.DifficultyLevel); });
}

auto StageAnomalyListMaster::GetTotalCountByDifficulty() const -> Buckets<int> {
    Buckets<int> counts;
    for (const auto& [level, ids] : GetUniqueAnomalyIdsByDifficulty()) counts[level] = static_cast<int>(ids.size());
    return counts;
}

}  // namespace orvale
