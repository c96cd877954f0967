#pragma once

#include <optional>

#include "game/common/stages/stage_salary_list_master.h"
#include "game/home/result/salary/salary_bonus_rate_master.h"
#include "game/home/result/salary/salary_tax_rate_master.h"

namespace orvale {

/// All that the pay for one stage is looked up in. Each visit of a result scene loads it anew.
struct SalaryTables {
    static constexpr const char* SalaryLocalizationMasterAddress = "Assets/Master/salary_localization.json";
    static constexpr const char* StageSalaryListMasterAddress = "Assets/Master/stage_salary_list.json";
    static constexpr const char* SalaryBonusRateMasterAddress = "Assets/Master/salary_bonus_rate.json";
    static constexpr const char* SalaryTaxRateMasterAddress = "Assets/Master/salary_tax_rate.json";

    /// Fails when a file is missing or does not fit.
    static Task<SalaryTables> LoadAsync(int64_t stageId);

    std::shared_ptr<SalaryLocalizationMaster> amounts;
    std::shared_ptr<SalaryBonusRateMaster> bonusRates;
    std::shared_ptr<SalaryTaxRateMaster> taxRates;

    /// A stage without one pays no wage and no allowance.
    std::optional<StageSalaryListEntry> stageSalary;
};

}  // namespace orvale
