#pragma once

#include <memory>
#include <string>

#include "engine/tasks/one_at_a_time.h"
#include "framework/core/managers/singleton.h"
#include "game/anomaly/tables/anomaly_cycle_master.h"
#include "game/anomaly/tables/anomaly_time_master.h"
#include "game/anomaly/tables/camera_location_master.h"
#include "game/anomaly/tables/event_list_master.h"
#include "game/anomaly/tables/stage_ambience_sound_list_master.h"
#include "game/common/records/anomaly_stage_data.h"
#include "game/common/records/in_game_scene_data.h"
#include "game/common/stages/stage_anomaly_list_master.h"

namespace orvale {

/// Where a running shift finds its stage's tables, each narrowed to its site and level.
class InGameMasterManager : public Singleton<InGameMasterManager> {
public:
    static constexpr std::string_view StageTag = "Stage";
    static constexpr const char* AnomalyCycleAddress = "Assets/Master/anomaly_cycle.json";
    static constexpr const char* AnomalyCycleMultiAddress = "Assets/Master/anomaly_cycle_multi.json";
    static constexpr const char* AnomalyTimeAddress = "Assets/Master/anomaly_time.json";
    static constexpr const char* StageAmbienceSoundListAddress = "Assets/Master/stage_ambience_sound_list.json";
    static constexpr const char* EventListCountAddress = "Assets/Master/event_list.json";

    /// Begins a new shift, whose tables the next `LoadMasters` reads.
    void Setup(orvale::InGameSceneData inGameSceneData);

    /// Ends only with every table ready, or by throwing. The `MasterManager` must have loaded.
    Task<> LoadMasters();
    bool IsLoading() const { return _loading.Running(); }

    const orvale::InGameSceneData& InGameSceneData() const { return _sceneData; }

    /// Names the site's settings assets, as `StageGroupFullName` does its scene: "Stage100001".
    std::string StageName() const;
    std::string StageGroupFullName() const { return StageName(); }

    /// With the level's digits as well.
    std::string StageFullName() const;

    std::string GetLocationName(int locationIndex, bool isRaw) const;
    int GetLocationIndex(std::string_view locationName) const;

    /// A camera's number with its raw name.
    AnomalyLocationData GetLocationData(int64_t locationIndex) const;

    /// Without the priority and the bonus.
    AnomalyStageData ConvertAnomalyToStageData(const StageAnomalyListEntry& anomalyEntry) const;
    AnomalyStageData ConvertEventToStageData(const EventListEntry& eventEntry) const;

    /// Empty until the first load; every shift replaces them.
    Asset<orvale::CameraLocationMaster> CameraLocationMaster;
    Asset<orvale::AnomalyCycleMaster> AnomalyCycleMaster;
    Asset<orvale::AnomalyTimeMaster> AnomalyTimeMaster;
    Asset<orvale::EventListMaster> EventListMaster;
    Asset<orvale::StageAnomalyListMaster> StageAnomalyListMaster;
    Asset<orvale::StageAmbienceSoundListMaster> StageAmbienceSoundListMaster;

private:
    orvale::InGameSceneData _sceneData;
    OneAtATime _loading;
    bool _isInitialize = false;
};

}  // namespace orvale
