/*
 * Copies the reports and the clear value of every listed stage out of the save, and answers
 * questions about them from that copy. What is written to the save afterwards does not show until
 * the maps are built again. A stage id that is not in the maps reads as never played and without
 * reports.
 */
#include "game/home/progress/stage_progress.h"

#include "framework/core/save/save_file.h"
#include "framework/core/text/base64_helper.h"
#include "game/common/stages/stage_keys.h"
#include "game/common/stages/stage_list_master.h"

namespace orvale {

StageProgress StageProgress::BuildStageDataMaps(const StageListMaster& stages) {
    const SaveFile& save = SaveFile::Instance();
    StageProgress progress;
    for (const StageListEntry& stage : stages.GetAll()) {
        const int64_t id = stage.StageId;
        progress.reportedAnomalyDataMap[id] = save.GetString(StageKeys::Fill(StageKeys::ReportedAnomalyIdKey, id));
        progress.stageClearStatusMap[id] = save.GetInt(StageKeys::Fill(StageKeys::ClearStageIdKey, id));
    }
    return progress;
}

// Group 12 with difficulty 3 gives 123. So would group 1 with difficulty 23, so ids stay distinct
// only while difficulties have the same number of digits.
int64_t StageProgress::StageId(int64_t groupId, int64_t difficultyLevel) {
    return ParseText<int64_t>(std::to_string(groupId) + std::to_string(difficultyLevel)).value_or(-1);
}

// Cleared implies played, though the save holds just one of the two values.
bool StageProgress::IsPlayed(int64_t stageId) const {
    return ClearValueOf(stageId) == ClearValue::Played || IsCleared(stageId);
}

bool StageProgress::IsCleared(int64_t stageId) const {
    return ClearValueOf(stageId) == ClearValue::Cleared;
}

std::string StageProgress::ReportedText(int64_t stageId) const {
    const auto found = reportedAnomalyDataMap.find(stageId);
    return found == reportedAnomalyDataMap.end() ? "" : found->second;
}

std::vector<int> StageProgress::ReportedIds(int64_t stageId) const {
    return Base64Helper::DecodeBase64ToList<int>(ReportedText(stageId));
}

// The site asked about is exempt, as it cannot be cleared while locked. One other site that is
// merely played is enough for false; with no other site the answer is true.
bool StageProgress::IsRelease(const StageListMaster& stages, int64_t groupId) const {
    const auto isCleared = [&](const StageListEntry& stage) { return IsCleared(stage.StageId); };
    return std::ranges::all_of(stages.GetUniqueGroupEntries(), [&](const StageListEntry& site) {
        return site.GroupId == groupId || std::ranges::any_of(stages.GetStageVariants(site.GroupId), isCleared);
    });
}

int StageProgress::ClearValueOf(int64_t stageId) const {
    const auto found = stageClearStatusMap.find(stageId);
    return found == stageClearStatusMap.end() ? ClearValue::NeverPlayed : found->second;
}

}  // namespace orvale
