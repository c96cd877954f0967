#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// The addresses and save keys that exist once for each stage.
namespace orvale::StageKeys {

/// Stands for the group id in an address, and for the stage id (group, then difficulty) in a save key.
inline constexpr std::string_view StageIdKey = "%_stage_id_%";

inline constexpr std::string_view ReportedAnomalyIdKey = "ReportedAnomalyId_%_stage_id_%";
inline constexpr std::string_view AlreadyWatchedEventIdKey = "AlreadyWatchedEventId_%_stage_id_%";
inline constexpr std::string_view ClearStageIdKey = "ClearStageIdKey_%_stage_id_%";

std::string Fill(std::string_view pattern, int64_t id);

/// The list of ids that the save holds under a stage's key; empty when there is none or it is damaged.
std::vector<int> LoadIds(std::string_view pattern, int64_t stageId);

/// Reaches the disk with the next save.
void StoreIds(std::string_view pattern, int64_t stageId, const std::vector<int>& ids);

}  // namespace orvale::StageKeys
