/*
 * Fills the payslip from a finished pay calculation: first the single figures, then one row for
 * each report, whose sum is shown as the report pay. Nothing is calculated here but that sum.
 * Showing and hiding only switch the owner, so the contents stay as `Setup` left them.
 */
#include "game/home/result/payslip/salary_detail_controller.h"

#include "framework/presentation/controls/button_ex_func.h"
#include "game/home/result/payslip/paperwork.h"
#include "game/home/result/payslip/salary_detail_anomaly_info.h"
#include "game/home/result/salary/payroll.h"

namespace orvale {

Task<> SalaryDetailController::InitializeAsync(float /*deltaTime*/) {
    Hyde();
    Paperwork::Address(*_recipientTextController);
    ButtonExFunc::ObservePointerUpAddTo(_closeButton, [this] { OnClose(); }, this);
    return {};
}

void SalaryDetailController::Setup(const ShiftPay& pay) {
    const auto showWhole = [&](const Figure& figure, float value) {
        figure->SetValueInfo(pay.format.ConvertToText(value));
    };

    _topNetPayTextController->SetText(pay.format.ConvertToText(pay.NetPay()));
    // A payslip covers a single shift.
    _days->SetValueInfo("1");
    showWhole(_hours, pay.businessHours);
    showWhole(_hourlyWage, pay.hourlyWageBasePay);
    showWhole(_basicSalary, pay.hourlyWagePay);
    showWhole(_allowance, pay.allowancePay);
    showWhole(_incomeTax, pay.taxPay);
    showWhole(_residentTax, 0);
    showWhole(_pension, 0);
    showWhole(_totalPay, pay.totalSalaryPay);
    // Tax is the one deduction that is not fixed at zero above, so it is also their total.
    showWhole(_totalDeduction, pay.taxPay);
    showWhole(_netPay, pay.NetPay());

    // Formatted in the same way as the amounts in the rows that it sums up.
    const std::string reportTotal = pay.format.Format(ListReports(pay));
    _reportPay->SetValueInfo(reportTotal);
    _reportTotalTextController->SetText(reportTotal);
}

// Adds new rows and removes none, so a second call would list the reports twice.
float SalaryDetailController::ListReports(const ShiftPay& pay) {
    const std::vector<AnomalyPayData>& lines = pay.reportedAnomalyPayList;
    float total = 0;
    // Two reports give two real rows and three fillers; seven give seven rows.
    for (size_t index = 0; index < std::max(lines.size(), LeastReportRows); ++index) {
        const auto row = _reportRowTemplate->Instantiate(_reportRows)->GetComponent<SalaryDetailAnomalyInfo>();
        if (index < lines.size()) {
            row->SetInfo(index + 1, lines[index], pay.format);
            total += lines[index].pay;
        } else {
            row->SetFiller(index + 1);
        }
    }
    return total;
}

}  // namespace orvale
