#pragma once

#include <optional>

#include "engine/base/ordered_map.h"
#include "game/common/stages/master_table.h"

namespace orvale {

/// One playable stage: a site (its group) at one difficulty.
struct StageListEntry : MasterEntry<StageListEntry> {
    int64_t Id = 0;

    /// The digits of the group followed by those of the difficulty.
    int64_t StageId = 0;
    int64_t GroupId = 0;

    /// 0 normal, 1 hard, 2 extra, 10 co-op.
    int64_t DifficultyLevel = 0;
    int64_t NameId = 0;
    int64_t DescriptionId = 0;
    int64_t Power = 0;

    /// The bounds, in milliseconds, of the pause before each ambient sound.
    int64_t AmbienceSoundStartAt = 0;
    int64_t AmbienceSoundEndAt = 0;

    ORVALE_RECORD(StageListEntry, Id, StageId, GroupId, DifficultyLevel, NameId, DescriptionId, Power,
                  AmbienceSoundStartAt, AmbienceSoundEndAt)
};

using StageListContainer = MasterContainer<StageListEntry>;

/// Every stage of the game. A lookup gives the first match in the file, or null.
class StageListMaster : public MasterTable<StageListEntry> {
public:
    /// An empty list stands for every level.
    using Levels = std::vector<int>;

    static constexpr std::string_view ImageAddress = "Assets/Texture/Home/StageInfo/%_stage_id_%.png";
    static constexpr std::string_view FloorImageAddress = "Assets/Texture/Home/StageInfo/%_stage_id_%_floor.png";

    using MasterTable::MasterTable;

    const Rows& GetStageAll() const { return GetAll(); }
    int GetStageCount() const { return static_cast<int>(GetAll().size()); }

    const StageListEntry* GetStageById(int64_t id) const;
    const StageListEntry* GetStageByStageId(int64_t stageId) const;
    const StageListEntry* GetStageByStageId(int64_t groupId, int64_t difficultylevel) const;
    const StageListEntry* GetStageByGroupId(int64_t groupId) const;
    bool IsEnableByStageId(int64_t stageId) const { return GetStageByStageId(stageId) != nullptr; }
    bool IsEnableByGroupId(int64_t groupId) const { return GetStageByGroupId(groupId) != nullptr; }

    /// Ascending.
    Levels GetAllDifficultyLevels() const;

    /// By stage id.
    Rows GetStageListByDifficulties(const Levels& difficultyLevels) const;
    std::optional<StageListEntry> GetFirstStage(const Levels& difficultyLevels) const;
    std::optional<StageListEntry> GetNextStage(int64_t stageId, const Levels& difficultyLevels) const;

    /// The levels as they first occur in the file, each with its distinct stage ids ascending.
    OrderedMap<int, std::vector<int64_t>> GetStageIdsGroupedByDifficulty() const;

    /// The first row of each group, by group id: the order in which sites are listed everywhere.
    Rows GetUniqueGroupEntries() const;

    /// By difficulty.
    Rows GetStageVariants(int64_t groupId) const;

    static std::string GetImageAddress(const StageListEntry& entry) { return GetImageAddressByGroupId(entry.GroupId); }
    static std::string GetFloorImageAddress(const StageListEntry& entry);
    static std::string GetImageAddressByGroupId(int64_t groupId);

    /// Empty when there is no such row.
    std::string GetImageAddressById(int64_t id) const;
    std::string GetImageAddressByStageId(int64_t stageId) const;
};

}  // namespace orvale
