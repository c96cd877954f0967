#pragma once

#include <vector>

#include "game/common/records/result_scene_data.h"
#include "game/home/result/payslip/salary_detail_controller.h"

namespace orvale {

/// The company's letter on a result page: where and how long the player worked, what they reported and missed, and what
/// they are paid, with the payslip enclosed. It knows nothing of how the pay came about, or of where the player goes
/// next.
class ResultLetter final : public CustomComponent {
public:
    static constexpr const char* CountReplacementTag = "%_count_%";
    static constexpr const char* TotalPayReplacementTag = "%_total_pay_%";
    static constexpr TextId HasReportedAllAnomaliesTextId = 51014_text;
    static constexpr TextId FalseReportTextId = 52004_text;
    static constexpr TextId AnomalyTimeLimitTextId = 52005_text;

    /// Whether every anomaly of the stage has now been reported at least once. Never after a shift without a report.
    static bool GetAllAnomaliesReported(const ResultSceneData& record);

    Task<> InitializeAsync(float deltaTime) override;

    /// Once, after `InitializeAsync`. The reports that it counts are those that are paid.
    void Write(const ResultSceneData& record, const ShiftPay& pay);

private:
    void WriteStageName(int64_t stageId);
    void WriteMissedAnomalies(const std::vector<UnresolvedAnomaly>& missed);
    void WriteFailureReason(const ResultSceneData& record);

    Ref<TextController> _recipientTextController;
    Ref<TextController> _stageNameTextController;
    Ref<TextController> _businessHoursTextController;
    Ref<TextController> _netPayTextController;
    Ref<TextController> _totalReportsTextController;
    Ref<TextController> _newFixedTextController;
    Ref<TextController> _failureReasonTextController;
    std::vector<Ref<TextController>> _missedAnomalieeTextControllerList;
    Ref<ButtonEx> _salaryDetailButton;
    Ref<SalaryDetailController> _salaryDetailController;

    ORVALE_FIELDS(ResultLetter, CustomComponent, _recipientTextController, _stageNameTextController,
                  _businessHoursTextController, _netPayTextController, _totalReportsTextController,
                  _newFixedTextController, _failureReasonTextController, _missedAnomalieeTextControllerList,
                  _salaryDetailButton, _salaryDetailController)
};

}  // namespace orvale
