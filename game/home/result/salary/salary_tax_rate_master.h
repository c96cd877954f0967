#pragma once

#include "game/home/result/salary/salary_localization_master.h"

namespace orvale {

struct SalaryTaxRateEntry : MasterEntry<SalaryTaxRateEntry> {
    int64_t Id = 0;

    /// The amount that is the highest pay within this bracket.
    int64_t TaxId = 0;

    /// In thousandths of a percent.
    int64_t Rate = 0;

    ORVALE_RECORD(SalaryTaxRateEntry, Id, TaxId, Rate)
};

using SalaryTaxRateContainer = MasterContainer<SalaryTaxRateEntry>;

/// The income-tax brackets, which every currency walks in the order of their ceilings in yen. One rate applies to the
/// whole pay, and a pay above every ceiling is not taxed.
class SalaryTaxRateMaster : public MasterTable<SalaryTaxRateEntry> {
public:
    static constexpr float DefaultRate = 1000;
    static constexpr float TaxRate = 100;

    using MasterTable::MasterTable;

    /// After both tables have loaded, and before any lookup.
    void Setup(std::shared_ptr<const SalaryLocalizationMaster> salaryLocalizationMaster);

    const SalaryTaxRateEntry* GetData(LanguageType languageType, float totalSalaryPay) const;
    int GetRate(LanguageType languageType, float totalSalaryPay) const;

    /// 1 is all of the pay.
    float GetFRate(LanguageType languageType, float totalSalaryPay) const;

    Rows CurrentDatas;

private:
    std::shared_ptr<const SalaryLocalizationMaster> _amounts;
};

}  // namespace orvale
