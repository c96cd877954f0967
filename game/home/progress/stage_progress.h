#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace orvale {

class StageListMaster;

/// The values that the save holds under a stage's clear key.
namespace ClearValue {
inline constexpr int NeverPlayed = 0, Played = 1, Cleared = 2;
}

/// How far the player has come on every stage, as the save stood when a home scene opened.
struct StageProgress {
    /// Both by stage id. The reported ids are kept as the save spells them.
    std::map<int64_t, std::string> reportedAnomalyDataMap;
    std::map<int64_t, int> stageClearStatusMap;

    static StageProgress BuildStageDataMaps(const StageListMaster& stages);

    /// The digits of the group followed by those of the difficulty; -1, which names no stage, when that is no number.
    static int64_t StageId(int64_t groupId, int64_t difficultyLevel);

    bool IsPlayed(int64_t stageId) const;
    bool IsCleared(int64_t stageId) const;
    std::string ReportedText(int64_t stageId) const;
    std::vector<int> ReportedIds(int64_t stageId) const;

    /// Whether a locked site has been earned: every other site is cleared at some difficulty.
    bool IsRelease(const StageListMaster& stages, int64_t groupId) const;

private:
    int ClearValueOf(int64_t stageId) const;
};

}  // namespace orvale
