/*
 * Loads the run-wide tables in sequence, with one anomaly list for each site group.
 */
#include "game/common/master_manager.h"

#include "game/common/stages/stage_keys.h"

namespace orvale {

Task<> MasterManager::LoadMasters() {
    const auto turn = co_await _loading.Enter();
    if (_isInitialize) co_return;

    co_await _stageList->LoadMasterAsync();
    co_await _ngWordList->LoadMasterAsync();
    // The groups come from the stage list, which must therefore be loaded first.
    for (const StageListEntry& site : _stageList->GetUniqueGroupEntries()) {
        const auto list =
            std::make_shared<StageAnomalyListMaster>(StageKeys::Fill(StageAnomalyListAddress, site.GroupId));
        co_await list->LoadMasterAsync();
        // Assignment lets a retry after a failed load replace the lists already stored.
        _anomalyLists[site.GroupId] = list;
    }
    _isInitialize = true;
}

}  // namespace orvale
