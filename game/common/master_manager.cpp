#include "game/common/master_manager.h"

#include "engine/base/finally.h"
#include "engine/tasks/wait.h"
#include "game/common/stages/stage_keys.h"

namespace orvale {

Task<> MasterManager::LoadMasters() {
    while (_isLoading) co_await NextFrame();
    if (_isInitialize) co_return;

    _isLoading = true;
    const Finally finish([this] { _isLoading = false; });
    co_await _stageList->LoadMasterAsync();
    co_await _ngWordList->LoadMasterAsync();
    for (const StageListEntry& site : _stageList->GetUniqueGroupEntries()) {
        const auto list =
            std::make_shared<StageAnomalyListMaster>(StageKeys::Fill(StageAnomalyListAddress, site.GroupId));
        co_await list->LoadMasterAsync();
        _anomalyLists[site.GroupId] = list;
    }
    _isInitialize = true;
}

}  // namespace orvale
