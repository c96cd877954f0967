#pragma once

#include "framework/core/managers/custom_component.h"
#include "framework/presentation/text/text_controller.h"
#include "game/common/records/anomaly_pay_data.h"
#include "game/home/result/salary/money_format.h"

namespace orvale {

/// One line of the payslip's list of reports.
class SalaryDetailAnomalyInfo : public CustomComponent {
public:
    /// Neither the price nor the amount is rounded down.
    void SetInfo(size_t number, const AnomalyPayData& line, const MoneyFormat& format);

    /// A line that only fills the form.
    void SetFiller(size_t number);

private:
    Ref<TextController> _numberTextController;
    Ref<TextController> _typeTextController;
    Ref<TextController> _priceTextController;
    Ref<TextController> _earlyTextController;
    Ref<TextController> _amountTextController;

    ORVALE_FIELDS(SalaryDetailAnomalyInfo, CustomComponent, _numberTextController, _typeTextController,
                  _priceTextController, _earlyTextController, _amountTextController)
};

}  // namespace orvale
