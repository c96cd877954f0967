/*
 * Fills the shared sheet with one numbered row for each report and shows it on demand.
 * InitializeAsync hides it and wires the close button, and Setup then adds the rows while it is
 * hidden.
 */
#include "game/coop/result/merged_report_sheet.h"

#include "framework/presentation/controls/button_ex_func.h"
#include "game/coop/lobby_ui/multi_player_language_util.h"

namespace orvale {

void MultiMergedReportInfo::SetInfo(size_t number, const MultiMergedReportData& line, const MoneyFormat& format) {
    SalaryDetailAnomalyInfo::SetInfo(number, line, format);
    // Set as literal text, so that a name which happens to contain a text tag is not resolved as
    // one.
    _reporterTextController->SetLiteralText(line.reporterName);
    MultiPlayerLanguageUtil::ApplyLanguageFont(*_reporterTextController, line.reporterLanguageCode);
}

void MultiMergedReportInfo::SetFiller(size_t number) {
    SalaryDetailAnomalyInfo::SetFiller(number);
    _reporterTextController->SetText("ー");
}

Task<> MultiMergedReportDetailController::InitializeAsync(float /*deltaTime*/) {
    Hide();
    ButtonExFunc::ObservePointerUpAddTo(_closeButton, [this] { OnClose(); }, this);
    return {};
}

void MultiMergedReportDetailController::Setup(const MoneyFormat& format,
                                              const std::vector<MultiMergedReportData>& mergedReportList) {
    // Three reports give rows 1 to 3 and fillers 4 to 16; twenty reports give twenty rows and no
    // filler.
    for (size_t index = 0; index < std::max(mergedReportList.size(), LeastReportRows); ++index) {
        const auto row =
            _reportInfoTemplate->Instantiate(_reportContentTransform)->GetComponent<MultiMergedReportInfo>();
        if (index < mergedReportList.size()) {
            row->SetInfo(index + 1, mergedReportList[index], format);
        } else {
            row->SetFiller(index + 1);
        }
        _reportInfoList.push_back(row);
    }
}

}  // namespace orvale
