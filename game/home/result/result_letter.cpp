/*
 * Writes a shift's record and its pay into the letter, and fills the enclosed payslip on the way.
 * The static check for a completed stage decides between a fixed text and a count of new reports.
 * Where no special text applies, the stage name and the failure reason keep the text that they
 * already have.
 */
#include "game/home/result/result_letter.h"

#include <algorithm>
#include <array>

#include "framework/presentation/controls/button_ex_func.h"
#include "game/common/master_manager.h"
#include "game/home/result/payslip/paperwork.h"
#include "game/home/result/salary/payroll.h"

namespace orvale {
namespace {

/// The sites that a letter calls by name.
constexpr std::array<int64_t, 4> StageNameIds{32001, 32003, 32005, 32007};

void SetCount(TextController& text, std::integral auto count) {
    text.SetReplacement(ResultLetter::CountReplacementTag, std::to_string(count));
}

}  // namespace

// With 4 and 9 at the shift's difficulty, the list 4, 4, 9 gives true and the list 4 gives false.
// A missing list, site or difficulty gives false, but a difficulty with an empty set gives true.
bool ResultLetter::GetAllAnomaliesReported(const ResultSceneData& record) {
    const InGameSceneData& shift = record.currentInGameSceneData;
    const MasterManager::AnomalyLists& sites = MasterManager::Instance().StageAnomalyListMasterList();
    const auto site = sites.find(shift.groupId);
    if (!record.reportedAnomalyIdList || site == sites.end()) return false;

    const auto levels = site->second->GetUniqueAnomalyIdsByDifficulty();
    const auto level = levels.find(static_cast<int>(shift.difficultylevel));
    return level != levels.end() && std::ranges::all_of(level->second, [&](int64_t id) {
               return std::ranges::count(*record.reportedAnomalyIdList, static_cast<int>(id)) > 0;
           });
}

Task<> ResultLetter::InitializeAsync(float deltaTime) {
    // Comes before the button is wired, so the payslip is already hidden and able to close when it
    // can first be opened.
    co_await _salaryDetailController->InitializeAsync(deltaTime);
    ButtonExFunc::ObservePointerUpAddTo(_salaryDetailButton, [this] { _salaryDetailController->Show(); }, this);
}

void ResultLetter::Write(const ResultSceneData& record, const ShiftPay& pay) {
    Paperwork::Address(*_recipientTextController);
    WriteStageName(record.currentInGameSceneData.StageId());
    _businessHoursTextController->SetText(Payroll::GetBetweenBusinessHoursText(record.gameTime));

    // This adds rows to the payslip, which is why a letter is written only once.
    _salaryDetailController->Setup(pay);
    _netPayTextController->SetReplacement(TotalPayReplacementTag, pay.format.ConvertToText(pay.NetPay()));

    SetCount(*_totalReportsTextController, pay.reportedAnomalyPayList.size());
    if (GetAllAnomaliesReported(record)) {
        _newFixedTextController->SetText(HasReportedAllAnomaliesTextId);
    } else {
        SetCount(*_newFixedTextController, record.newFixedAnomalyCount);
    }

    WriteMissedAnomalies(record.unresolvedAnomalys);
    WriteFailureReason(record);
}

void ResultLetter::WriteStageName(int64_t stageId) {
    const StageListEntry* stage = MasterManager::Instance().StageListMaster().GetStageByStageId(stageId);
    // An unknown stage, or one whose name is not listed, leaves the text untouched.
    if (stage && std::ranges::count(StageNameIds, stage->NameId) > 0)
        _stageNameTextController->SetText(TextId(stage->NameId));
}

// The layout sets the number of lines. With three lines, one missed anomaly leaves two cleared,
// and of five missed only the first three appear.
void ResultLetter::WriteMissedAnomalies(const std::vector<UnresolvedAnomaly>& missed) {
    for (size_t index = 0; const Ref<TextController>& line : _missedAnomalieeTextControllerList) {
        if (index < missed.size()) {
            Paperwork::NameAnomaly(*line, missed[index].description, missed[index].locationName);
        } else {
            line->Clear();
        }
        ++index;
    }
}

// A false report takes precedence over the time limit when both are set.
void ResultLetter::WriteFailureReason(const ResultSceneData& record) {
    TextController& reason = *_failureReasonTextController;
    if (!record.isSuccess && record.isFalseReport) {
        reason.SetText(FalseReportTextId);
        SetCount(reason, record.falseReportCount);
    } else if (!record.isSuccess && record.isAnomalyTimeLimit) {
        reason.SetText(AnomalyTimeLimitTextId);
    } else {
        // Also reached after a success: the present text stays and gets the number of unresolved
        // anomalies.
        SetCount(reason, record.unresolvedAnomalys.size());
    }
}

}  // namespace orvale
