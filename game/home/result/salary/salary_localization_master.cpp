/*
 * Picks the currency column that belongs to a language, so one id gives the same amount's value in
 * each of them.
 */
#include "game/home/result/salary/salary_localization_master.h"

namespace orvale {

float SalaryLocalizationEntry::GetPay(LanguageType languageType) const {
    switch (languageType) {
        case LanguageType::Ja: return JPY;
        case LanguageType::En: return USD;
        case LanguageType::ZhHans: return CNY;
        case LanguageType::ZhHant: return TWD;
        case LanguageType::Ko: return KRW;
        case LanguageType::Th: return THB;
        case LanguageType::Idn: return IDR;
        default: return 0;
    }
}

// A missing row gives 0, like a language without a currency, so Payroll can add and multiply the
// result unchecked.
float SalaryLocalizationMaster::GetPay(int64_t id, LanguageType languageType) const {
    const SalaryLocalizationEntry* amount = GetData(id);
    return amount ? amount->GetPay(languageType) : 0;
}

}  // namespace orvale
