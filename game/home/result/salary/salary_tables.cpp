/*
 * Loads the pay tables one after another and prepares the two that must be set up before lookups.
 * Of the stage table only one row is kept.
 */
#include "game/home/result/salary/salary_tables.h"

#include "game/common/game_log.h"

namespace orvale {
namespace {

constexpr GameLog Logger{"SalaryTables"};

template <class Master>
Task<std::shared_ptr<Master>> LoadTable(const char* address) {
    const auto master = std::make_shared<Master>(address);
    co_await master->LoadMasterAsync();
    co_return master;
}

}  // namespace

Task<SalaryTables> SalaryTables::LoadAsync(int64_t stageId) {
    SalaryTables tables;
    tables.amounts = co_await LoadTable<SalaryLocalizationMaster>(SalaryLocalizationMasterAddress);

    const auto stages = co_await LoadTable<StageSalaryListMaster>(StageSalaryListMasterAddress);
    if (const StageSalaryListEntry* salary = stages->GetSalaryByStageId(stageId)) {
        // Copied by value, so the result does not depend on the stage table, which is held here
        // only by a local pointer.
        tables.stageSalary = *salary;
    } else {
        Logger.Warning("Stage {} has no salary row.", stageId);
    }

    tables.bonusRates = co_await LoadTable<SalaryBonusRateMaster>(SalaryBonusRateMasterAddress);
    tables.bonusRates->Setup();
    tables.taxRates = co_await LoadTable<SalaryTaxRateMaster>(SalaryTaxRateMasterAddress);
    // Brackets name their ceilings by id, so the amounts must be loaded before this sorts them.
    tables.taxRates->Setup(tables.amounts);
    co_return tables;
}

}  // namespace orvale
