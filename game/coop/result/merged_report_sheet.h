#pragma once

#include "engine/scene/mould.h"
#include "framework/presentation/controls/button_ex.h"
#include "game/coop/result/multi_result_pay.h"
#include "game/home/result/payslip/salary_detail_anomaly_info.h"

namespace orvale {

/// One line of the shared sheet: a payslip line, and who made the report.
class MultiMergedReportInfo final : public SalaryDetailAnomalyInfo {
public:
    /// The name is shown as it was written, in the font of the reporter's language.
    void SetInfo(size_t number, const MultiMergedReportData& line, const MoneyFormat& format);
    void SetFiller(size_t number);

private:
    Ref<TextController> _reporterTextController;

    ORVALE_FIELDS(MultiMergedReportInfo, SalaryDetailAnomalyInfo, _reporterTextController)
};

/// The sheet of both players' reports, in the order they were made. It is filled while hidden, and can then be opened
/// and closed any number of times.
class MultiMergedReportDetailController final : public CustomComponent {
public:
    /// A shorter list is padded to this, so that the sheet reads as a form.
    static constexpr size_t LeastReportRows = 16;

    Task<> InitializeAsync(float deltaTime) override;

    /// Once, after `InitializeAsync`.
    void Setup(const MoneyFormat& format, const std::vector<MultiMergedReportData>& mergedReportList);

    void Show() { Owner()->SetActive(true); }
    void Hide() { Owner()->SetActive(false); }
    void OnClose() { Hide(); }

private:
    /// Its root has a `MultiMergedReportInfo`.
    Asset<Mould> _reportInfoTemplate;
    Ref<SceneObject> _reportContentTransform;
    Ref<ButtonEx> _closeButton;

    std::vector<Ref<MultiMergedReportInfo>> _reportInfoList;

    ORVALE_FIELDS(MultiMergedReportDetailController, CustomComponent, _reportInfoTemplate, _reportContentTransform,
                  _closeButton)
};

}  // namespace orvale
