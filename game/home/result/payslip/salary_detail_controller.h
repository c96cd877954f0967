#pragma once

#include "engine/scene/mould.h"
#include "framework/presentation/controls/button_ex.h"
#include "game/home/result/payslip/salary_detail_body_info.h"

namespace orvale {

struct ShiftPay;

/// The payslip. It is filled while hidden, and can then be opened and closed any number of times.
class SalaryDetailController final : public CustomComponent {
public:
    /// A shorter list of reports is padded to this.
    static constexpr size_t LeastReportRows = 5;

    Task<> InitializeAsync(float deltaTime) override;

    /// Once, after `InitializeAsync`.
    void Setup(const ShiftPay& pay);

    void Show() { Owner()->SetActive(true); }
    void Hyde() { Owner()->SetActive(false); }
    void OnClose() { Hyde(); }

private:
    using Figure = Ref<SalaryDetailBodyInfo>;

    /// Gives what the reports earned together.
    float ListReports(const ShiftPay& pay);

    Ref<TextController> _recipientTextController;
    Ref<TextController> _topNetPayTextController;
    Figure _days, _hours, _hourlyWage;
    Figure _basicSalary, _allowance, _reportPay;
    Figure _incomeTax, _residentTax, _pension;
    Figure _totalPay, _totalDeduction, _netPay;

    /// Its root has a `SalaryDetailAnomalyInfo`.
    Asset<Mould> _reportRowTemplate;
    Ref<SceneObject> _reportRows;
    Ref<TextController> _reportTotalTextController;
    Ref<ButtonEx> _closeButton;

    ORVALE_FIELDS(SalaryDetailController, CustomComponent, _recipientTextController, _topNetPayTextController, _days,
                  _hours, _hourlyWage, _basicSalary, _allowance, _reportPay, _incomeTax, _residentTax, _pension,
                  _totalPay, _totalDeduction, _netPay, _reportRowTemplate, _reportRows, _reportTotalTextController,
                  _closeButton)
};

}  // namespace orvale
