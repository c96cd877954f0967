#pragma once

#include "framework/core/settings/language_type.h"
#include "game/common/stages/master_table.h"

namespace orvale {

/// One amount of money, in every currency. Nothing is converted at run time.
struct SalaryLocalizationEntry : MasterEntry<SalaryLocalizationEntry> {
    int64_t Id = 0;
    float JPY = 0, USD = 0, TWD = 0, CNY = 0, THB = 0, KRW = 0, IDR = 0;

    /// 0 for a language that has no currency.
    float GetPay(LanguageType languageType) const;

    ORVALE_RECORD(SalaryLocalizationEntry, Id, JPY, USD, TWD, CNY, THB, KRW, IDR)
};

using SalaryLocalizationContainer = MasterContainer<SalaryLocalizationEntry>;

/// The amounts that wages, bonuses and tax brackets name by id.
class SalaryLocalizationMaster : public MasterTable<SalaryLocalizationEntry> {
public:
    using MasterTable::MasterTable;

    const SalaryLocalizationEntry* GetData(int64_t id) const { return FirstWith(&SalaryLocalizationEntry::Id, id); }

    /// 0 for an id that has no row.
    float GetPay(int64_t id, LanguageType languageType) const;
};

}  // namespace orvale
