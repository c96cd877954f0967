/*
 * Finds the tax rate for a total by scanning brackets that Setup has sorted by ceiling.
 */
#include "game/home/result/salary/salary_tax_rate_master.h"

namespace orvale {

void SalaryTaxRateMaster::Setup(std::shared_ptr<const SalaryLocalizationMaster> salaryLocalizationMaster) {
    _amounts = std::move(salaryLocalizationMaster);
    CurrentDatas = GetAll();
    // Brackets with equal yen ceilings keep their table order.
    StableSortBy(CurrentDatas, [this](const SalaryTaxRateEntry& bracket) {
        return _amounts->GetPay(bracket.TaxId, LanguageType::Ja);
    });
}

const SalaryTaxRateEntry* SalaryTaxRateMaster::GetData(LanguageType languageType, float totalSalaryPay) const {
    for (const SalaryTaxRateEntry& bracket : CurrentDatas) {
        // Ceilings are inclusive: with 1000 and 5000, a pay of 1000 falls in the first bracket,
        // 1001 in the second and 5001 in none.
        if (_amounts->GetPay(bracket.TaxId, languageType) >= totalSalaryPay) return &bracket;
    }
    return nullptr;
}

int SalaryTaxRateMaster::GetRate(LanguageType languageType, float totalSalaryPay) const {
    const SalaryTaxRateEntry* bracket = GetData(languageType, totalSalaryPay);
    return bracket ? static_cast<int>(bracket->Rate) : 0;
}

float SalaryTaxRateMaster::GetFRate(LanguageType languageType, float totalSalaryPay) const {
    const SalaryTaxRateEntry* bracket = GetData(languageType, totalSalaryPay);
    // A Rate of 10000 gives 10, then 0.1. Dividing once by 100000 could change the last bit.
    return bracket ? static_cast<float>(bracket->Rate) / DefaultRate / TaxRate : 0;
}

}  // namespace orvale
