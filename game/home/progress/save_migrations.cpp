/*
 * Rewrites the reported ids and clear values that the save keeps for the stages of the master
 * tables. Two of the passes leave a flag in the save and return at once when they find it; the
 * third has no flag and works anew on each call. They share the clear key, and two of them fill it
 * only while it says never played, so the order of the calls can decide which value a stage ends
 * with.
 */
#include "game/home/progress/save_migrations.h"

#include "framework/core/save/save_file.h"
#include "game/common/master_manager.h"
#include "game/common/stages/stage_keys.h"
#include "game/home/progress/stage_progress.h"

namespace orvale::SaveMigrations {
namespace {

constexpr std::string_view LegacyPlayerMigrationKey = "LegacyPlayerMigration";
constexpr std::string_view ClearKeyNameMigrationKey = "ClearKeyNameMigration";
constexpr std::string_view OldClearKey = "ClearStateStageId_%_stage_id_%";

std::string ClearKey(const StageListEntry& stage) {
    return StageKeys::Fill(StageKeys::ClearStageIdKey, stage.StageId);
}

// Leaves a stage that is already played or cleared as it is, so a migration cannot lower its
// value.
void SetIfNeverPlayed(const StageListEntry& stage, int clearValue) {
    SaveFile& save = SaveFile::Instance();
    if (save.GetInt(ClearKey(stage)) == ClearValue::NeverPlayed) save.SetInt(ClearKey(stage), clearValue);
}

/// Distinct, as they first occur.
std::vector<int> MergeAnomalyDataFromVariants(const StageListMaster::Rows& variants) {
    std::vector<int> merged;
    for (const StageListEntry& stage : variants) {
        for (const int id : StageKeys::LoadIds(StageKeys::ReportedAnomalyIdKey, stage.StageId)) {
            if (std::ranges::find(merged, id) == merged.end()) merged.push_back(id);
        }
    }
    return merged;
}

// With merged ids 3, 5, 8 and a difficulty that allows 5 and 8, that stage stores 5, 8. A second
// run over the same tables keeps the same ids.
void RedistributeByDifficulty(const StageAnomalyListMaster& anomalies, const StageListMaster::Rows& variants,
                              const std::vector<int>& mergedIds) {
    auto buckets = anomalies.GetUniqueAnomalyIdsByDifficulty();
    for (const StageListEntry& stage : variants) {
        // A difficulty without a bucket gets an empty set here, so its stage keeps no ids.
        const std::set<int64_t>& allowed = buckets[static_cast<int>(stage.DifficultyLevel)];
        std::vector<int> kept = mergedIds;
        std::erase_if(kept, [&](int id) { return !allowed.contains(id); });
        StageKeys::StoreIds(StageKeys::ReportedAnomalyIdKey, stage.StageId, kept);
        // Tests the merged ids, not the kept ones: a report at one difficulty marks the whole site
        // as played, even a stage that keeps none.
        if (!mergedIds.empty()) SetIfNeverPlayed(stage, ClearValue::Played);
    }
}

}  // namespace

void MigrateLegacyPlayerData(const StageListMaster& stages) {
    SaveFile& save = SaveFile::Instance();
    if (save.GetBool(LegacyPlayerMigrationKey)) return;
    for (const StageListEntry& stage : stages.GetAll()) {
        if (!save.GetString(StageKeys::Fill(StageKeys::ReportedAnomalyIdKey, stage.StageId)).empty())
            SetIfNeverPlayed(stage, ClearValue::Cleared);
    }
    // Set after the loop, so that a run broken off midway is not taken for a finished one.
    save.SetBool(LegacyPlayerMigrationKey, true);
}

void MigrateClearKeyNames(const StageListMaster& stages) {
    SaveFile& save = SaveFile::Instance();
    if (save.GetBool(ClearKeyNameMigrationKey)) return;
    for (const StageListEntry& stage : stages.GetAll()) {
        const std::string oldKey = StageKeys::Fill(OldClearKey, stage.StageId);
        const int oldValue = save.GetInt(oldKey);
        // Nothing to carry over; the old key stays where it is.
        if (oldValue < ClearValue::Played) continue;
        // The higher value wins: old 2 with new 1 gives 2, and old 1 with new 2 stays 2.
        save.SetInt(ClearKey(stage), std::max(oldValue, save.GetInt(ClearKey(stage))));
        save.DeleteKey(oldKey);
    }
    save.SetBool(ClearKeyNameMigrationKey, true);
}

void MergeAndRedistributeAnomalyData(const MasterManager& masters) {
    for (const auto& [groupId, anomalies] : masters.StageAnomalyListMasterList()) {
        const auto variants = masters.StageListMaster().GetStageVariants(groupId);
        // The merge is complete before the first stage is overwritten, so every variant's old ids
        // are in it.
        RedistributeByDifficulty(*anomalies, variants, MergeAnomalyDataFromVariants(variants));
    }
}

}  // namespace orvale::SaveMigrations
