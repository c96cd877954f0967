#pragma once

#include <map>
#include <memory>

#include "engine/tasks/one_at_a_time.h"
#include "framework/core/managers/singleton.h"
#include "game/common/names/ng_word_list_master.h"
#include "game/common/stages/stage_anomaly_list_master.h"
#include "game/common/stages/stage_list_master.h"

namespace orvale {

/// The tables that the whole run needs, whatever is being played. Await `LoadMasters` before reading them.
class MasterManager : public Singleton<MasterManager> {
public:
    using AnomalyLists = std::map<int64_t, std::shared_ptr<StageAnomalyListMaster>>;

    static constexpr const char* StageListMasterAddress = "Assets/Master/stage_list.json";
    static constexpr const char* StageAnomalyListAddress = "Assets/Master/stage_anomaly_list_%_stage_id_%.json";
    static constexpr const char* NgWordListMasterAddress = "Assets/Master/ng_word_list.json";

    /// Loads once a run, and ends only with every table loaded or by throwing. A caller that finds a load under way
    /// waits for it, and tries for itself if that load fails.
    Task<> LoadMasters();
    bool IsLoading() const { return _loading.Running(); }
    bool IsLoaded() const { return _isInitialize; }

    /// These are empty until they have loaded.
    const orvale::StageListMaster& StageListMaster() const { return *_stageList; }
    const orvale::NgWordListMaster& NgWordListMaster() const { return *_ngWordList; }

    /// By group id.
    const AnomalyLists& StageAnomalyListMasterList() const { return _anomalyLists; }

private:
    std::shared_ptr<orvale::StageListMaster> _stageList =
        std::make_shared<orvale::StageListMaster>(StageListMasterAddress);
    std::shared_ptr<orvale::NgWordListMaster> _ngWordList =
        std::make_shared<orvale::NgWordListMaster>(NgWordListMasterAddress);
    AnomalyLists _anomalyLists;
    OneAtATime _loading;
    bool _isInitialize = false;
};

}  // namespace orvale
