#pragma once

#include <map>
#include <set>
#include <utility>

#include "game/common/stages/master_table.h"

namespace orvale {

/// One place where an anomaly can show. An anomaly may have several rows.
struct StageAnomalyListEntry : MasterEntry<StageAnomalyListEntry> {
    int64_t Id = 0;
    int64_t AnomalyId = 0;

    /// The higher wins when one report touches several anomalies.
    int64_t Priority = 0;
    int64_t AnomalyDisplayType = 0;

    /// The lowest level at which the row takes part.
    int64_t DifficultyLevel = 0;
    int64_t CategoryId = 0;
    int64_t SalaryBonusId = 0;

    /// The camera, counted from 1.
    int64_t LocationId = 0;

    ORVALE_RECORD(StageAnomalyListEntry, Id, AnomalyId, Priority, AnomalyDisplayType, DifficultyLevel, CategoryId,
                  SalaryBonusId, LocationId)
};

using StageAnomalyListContainer = MasterContainer<StageAnomalyListEntry>;

/// Every anomaly of one site.
class StageAnomalyListMaster : public MasterTable<StageAnomalyListEntry> {
public:
    /// By the levels 0, 1, 2 and 10, each standing for all that a shift of that level can show. A loaded table gives
    /// all four, and one that has not loaded gives none.
    template <class T>
    using Buckets = std::map<int, T>;

    using MasterTable::MasterTable;

    /// Narrows `CurrentDatas` to a shift's level, by anomaly id. Of the queries only `GetAnomaly` reads those rows.
    void Setup(int64_t stageDifficulty);
    const Rows& CurrentDatas() const { return _currentDatas; }
    int64_t MaxLocationId() const;
    const StageAnomalyListEntry* GetAnomaly(int64_t anomalyId, int64_t locationId) const;

    /// As they first occur.
    std::vector<int64_t> GetAllUniqueAnomalyIds() const;
    Rows GetAnomaliesByAnomalyId(int64_t anomalyId) const;
    Rows GetAnomaliesByLocation(int64_t locationId) const;

    Buckets<std::set<int64_t>> GetUniqueAnomalyIdsByDifficulty() const;
    Buckets<std::set<std::pair<int64_t, int64_t>>> GetUniqueAnomalyIdAndDifficultyByDifficulty() const;
    Buckets<int> GetTotalCountByDifficulty() const;

private:
    Rows _currentDatas;
};

}  // namespace orvale
