/*
 * Holds the pay rows of the stages and finds the one that belongs to a stage id.
 */
#pragma once

#include "game/common/stages/master_table.h"

namespace orvale {

/// What a stage pays, as two rows of the table of amounts.
struct StageSalaryListEntry : MasterEntry<StageSalaryListEntry> {
    int64_t Id = 0;
    int64_t StageId = 0;
    int64_t GroupId = 0;
    int64_t DifficultyLevel = 0;
    // This field and the next are references, so neither may be shown or added up as money.
    int64_t HourlyWageId = 0;
    int64_t AllowanceId = 0;

    ORVALE_RECORD(StageSalaryListEntry, Id, StageId, GroupId, DifficultyLevel, HourlyWageId, AllowanceId)
};

using StageSalaryListContainer = MasterContainer<StageSalaryListEntry>;

class StageSalaryListMaster : public MasterTable<StageSalaryListEntry> {
public:
    using MasterTable::MasterTable;

    // Null when the stage has no pay row.
    const StageSalaryListEntry* GetSalaryByStageId(int64_t stageId) const {
        return FirstWith(&StageSalaryListEntry::StageId, stageId);
    }
};

}  // namespace orvale
