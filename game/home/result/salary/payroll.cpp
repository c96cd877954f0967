/*
 * Works out a payslip in one language's currency from the shift's length and its reports.
 * Calculate gets the wage and allowance through StageAmount, adds what GetAnomalyPay gives for
 * each report, and taxes the sum last, because the tax bracket depends on the complete total.
 */
#include "game/home/result/salary/payroll.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/maths/scalar.h"

namespace orvale {

std::string Payroll::GetBetweenBusinessHoursText(float gameTime) {
    const int hours = FloorToInt(gameTime);
    // A time of 5.995 leaves 59.7 minutes, which rounds to 60 and is held at 59, giving "05:59".
    const int minutes = RoundToInt((gameTime - static_cast<float>(hours)) * 60);
    return fmt::format("00:00-{:02}:{:02}", hours, std::min(minutes, 59));
}

ShiftPay Payroll::Calculate(float gameTime, const std::vector<AnomalyData>& reports, Allowance allowance) const {
    ShiftPay pay{.format = MoneyFormat::GetFormat(_languageType), .businessHours = std::floor(gameTime)};
    pay.hourlyWageBasePay = StageAmount(&StageSalaryListEntry::HourlyWageId);
    pay.hourlyWagePay = pay.hourlyWageBasePay * pay.businessHours;
    pay.allowancePay = StageAmount(&StageSalaryListEntry::AllowanceId);
    // With 6.5 hours, 6 are paid: an allowance of 200 comes to 1200 per hour worked, or stays 200
    // per shift.
    if (allowance == Allowance::PerHour) pay.allowancePay *= pay.businessHours;

    pay.totalSalaryPay = pay.hourlyWagePay + pay.allowancePay;
    for (const AnomalyData& report : reports) {
        pay.reportedAnomalyPayList.push_back(GetAnomalyPay(report));
        pay.totalSalaryPay += pay.reportedAnomalyPayList.back().pay;
    }
    pay.taxPay = GetTaxPay(pay.totalSalaryPay);
    return pay;
}

// A report too slow for any bonus step still gets its line, with a rate and pay of 0.
AnomalyPayData Payroll::GetAnomalyPay(const AnomalyData& report) const {
    const float basePay = _tables.amounts->GetPay(report.salaryBonusId, _languageType);
    const float rate = _tables.bonusRates->GetFRate(report.MillisecondToReport());
    return {.locationNameRawText = fmt::format("CAM{}", report.locationData.index),
            .descriptionRawText = report.DescriptionRawText(),
            .basePay = basePay,
            .rate = rate,
            .pay = basePay * rate};
}

float Payroll::GetTaxPay(float totalSalaryPay) const {
    return std::ceil(_tables.taxRates->GetFRate(_languageType, totalSalaryPay) * totalSalaryPay);
}

// The member pointer selects which amount id of the stage's row to look up.
float Payroll::StageAmount(int64_t StageSalaryListEntry::* amountId) const {
    return _tables.stageSalary ? _tables.amounts->GetPay(*_tables.stageSalary.*amountId, _languageType) : 0;
}

}  // namespace orvale
