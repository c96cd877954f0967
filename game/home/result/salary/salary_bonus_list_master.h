#pragma once

#include "game/common/stages/master_table.h"

namespace orvale {

struct SalaryBonusListEntry : MasterEntry<SalaryBonusListEntry> {
    int64_t Id = 0;
    int64_t BonusPayJa = 0;
    int64_t BonusPayEn = 0;

    ORVALE_RECORD(SalaryBonusListEntry, Id, BonusPayJa, BonusPayEn)
};

using SalaryBonusListContainer = MasterContainer<SalaryBonusListEntry>;

/// Bonuses in two currencies. No screen loads it: the payslip takes its bonuses from the `SalaryLocalizationMaster`.
class SalaryBonusListMaster : public MasterTable<SalaryBonusListEntry> {
public:
    using MasterTable::MasterTable;

    /// Every difficulty has every row.
    void Setup(int64_t /*difficultyLevel*/) { CurrentDatas = GetAll(); }

    Rows CurrentDatas;
};

}  // namespace orvale
