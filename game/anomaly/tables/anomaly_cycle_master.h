#pragma once

#include <map>

#include "game/common/stages/master_table.h"

namespace orvale {

/// One step that the cycle of categories may take. A shift begins in category 0.
struct AnomalyCycleEntry : MasterEntry<AnomalyCycleEntry> {
    int64_t Id = 0;
    int64_t CurrentCategory = 0;
    int64_t NextCategory = 0;
    int64_t Weight = 0;

    ORVALE_RECORD(AnomalyCycleEntry, Id, CurrentCategory, NextCategory, Weight)
};

using AnomalyCycleContainer = MasterContainer<AnomalyCycleEntry>;

/// Which category of anomaly follows which.
class AnomalyCycleMaster : public MasterTable<AnomalyCycleEntry> {
public:
    static constexpr int64_t NoCategory = -1;

    using MasterTable::MasterTable;

    void Setup();
    const std::map<int64_t, Rows>& CurrentDatas() const { return _currentDatas; }

    /// Drawn by weight; `NoCategory` when nothing follows.
    int64_t GetNextCategory(int64_t currentCategory) const;

private:
    std::map<int64_t, Rows> _currentDatas;
};

}  // namespace orvale
