/*
 * Fills the five columns of one payslip row, either from a paid report or with placeholders.
 */
#include "game/home/result/payslip/salary_detail_anomaly_info.h"

#include "game/home/result/payslip/paperwork.h"

namespace orvale {

void SalaryDetailAnomalyInfo::SetInfo(size_t number, const AnomalyPayData& line, const MoneyFormat& format) {
    _numberTextController->SetText(std::to_string(number));
    // Gets the raw texts, because the placeholders in the description are resolved in there.
    Paperwork::NameAnomaly(*_typeTextController, line.descriptionRawText, line.locationNameRawText);
    _priceTextController->SetText(format.Format(line.basePay));
    _earlyTextController->SetText(line.GetRateText());
    _amountTextController->SetText(format.Format(line.pay));
}

// Keeps its running number, so the numbering goes on unbroken below the last real report.
void SalaryDetailAnomalyInfo::SetFiller(size_t number) {
    _numberTextController->SetText(std::to_string(number));
    _typeTextController->SetText("ー");
    _priceTextController->SetText("0");
    _earlyTextController->SetText("ー");
    _amountTextController->SetText("0");
}

}  // namespace orvale
