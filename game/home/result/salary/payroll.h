#pragma once

#include <string>
#include <vector>

#include "game/common/records/anomaly_data.h"
#include "game/common/records/anomaly_pay_data.h"
#include "game/home/result/salary/money_format.h"
#include "game/home/result/salary/salary_tables.h"

namespace orvale {

/// The figures of one payslip, none of them yet cut to whole units.
struct ShiftPay {
    MoneyFormat format;
    float businessHours = 0;
    float hourlyWageBasePay = 0;
    float hourlyWagePay = 0;
    float allowancePay = 0;
    std::vector<AnomalyPayData> reportedAnomalyPayList;
    float totalSalaryPay = 0;
    float taxPay = 0;

    float NetPay() const { return totalSalaryPay - taxPay; }
};

/// Works out pay in the currency of one language. Every step is in single precision, and must stay so: the tax is
/// rounded up, so the last bit of a product is worth a whole unit.
class Payroll {
public:
    enum class Allowance { PerHour, PerShift };

    Payroll(SalaryTables tables, LanguageType languageType) : _tables(std::move(tables)), _languageType(languageType) {}

    /// Such as "00:00-06:30". The minutes never round up into an hour that is not paid.
    static std::string GetBetweenBusinessHoursText(float gameTime);

    /// An hour that is not finished pays nothing.
    ShiftPay Calculate(float gameTime, const std::vector<AnomalyData>& reports, Allowance allowance) const;

    AnomalyPayData GetAnomalyPay(const AnomalyData& report) const;
    float GetTaxPay(float totalSalaryPay) const;

private:
    float StageAmount(int64_t StageSalaryListEntry::* amountId) const;

    SalaryTables _tables;
    LanguageType _languageType;
};

}  // namespace orvale
