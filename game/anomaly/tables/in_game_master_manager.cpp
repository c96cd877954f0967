#include "game/anomaly/tables/in_game_master_manager.h"

#include "engine/base/finally.h"
#include "engine/tasks/wait.h"
#include "game/common/master_manager.h"

namespace orvale {

namespace {

template <class Table>
Task<Asset<Table>> LoadTable(std::string address) {
    const auto table = MakeAsset<Table>(std::move(address));
    co_await table->LoadMasterAsync();
    co_return table;
}

Asset<StageAnomalyListMaster> AnomalyListOf(int64_t groupId) {
    const auto& lists = MasterManager::Instance().StageAnomalyListMasterList();
    if (!lists.contains(groupId)) throw std::out_of_range(fmt::format("Group {} has no anomaly list.", groupId));
    return lists.at(groupId);
}

}  // namespace

void InGameMasterManager::Setup(orvale::InGameSceneData inGameSceneData) {
    _sceneData = std::move(inGameSceneData);
    _isInitialize = false;
    _isLoading = false;
}

Task<> InGameMasterManager::LoadMasters() {
    while (_isLoading) co_await NextFrame();
    if (_isInitialize) co_return;

    _isLoading = true;
    const Finally finish([this] { _isLoading = false; });
    const int64_t group = _sceneData.groupId;
    const int64_t level = _sceneData.difficultylevel;

    CameraLocationMaster = MakeAsset<orvale::CameraLocationMaster>();
    co_await CameraLocationMaster->Load(StageName(), level);

    const char* cycleAddress = _sceneData.IsMulti() ? AnomalyCycleMultiAddress : AnomalyCycleAddress;
    AnomalyCycleMaster = co_await LoadTable<orvale::AnomalyCycleMaster>(cycleAddress);
    AnomalyCycleMaster->Setup();

    AnomalyTimeMaster = co_await LoadTable<orvale::AnomalyTimeMaster>(AnomalyTimeAddress);
    AnomalyTimeMaster->Setup(level);

    EventListMaster = co_await LoadTable<orvale::EventListMaster>(EventListCountAddress);
    EventListMaster->Setup(group, level);

    StageAnomalyListMaster = AnomalyListOf(group);
    StageAnomalyListMaster->Setup(level);

    StageAmbienceSoundListMaster =
        co_await LoadTable<orvale::StageAmbienceSoundListMaster>(StageAmbienceSoundListAddress);
    StageAmbienceSoundListMaster->Setup(group);
    _isInitialize = true;
}

std::string InGameMasterManager::StageName() const {
    return fmt::format("{}{}", StageTag, _sceneData.groupId);
}

std::string InGameMasterManager::StageFullName() const {
    return fmt::format("{}{}", StageTag, _sceneData.StageIdStr());
}

std::string InGameMasterManager::GetLocationName(int locationIndex, bool isRaw) const {
    return CameraLocationMaster->GetLocationName(locationIndex, isRaw);
}

int InGameMasterManager::GetLocationIndex(std::string_view locationName) const {
    return CameraLocationMaster->GetLocationIndex(locationName);
}

AnomalyLocationData InGameMasterManager::GetLocationData(int64_t locationIndex) const {
    const int index = static_cast<int>(locationIndex);
    return {GetLocationName(index, true), index};
}

AnomalyStageData InGameMasterManager::ConvertAnomalyToStageData(const StageAnomalyListEntry& anomalyEntry) const {
    return {.anomalyId = static_cast<int>(anomalyEntry.AnomalyId),
            .anomalyDisplayType = static_cast<AnomalyDisplayType>(anomalyEntry.AnomalyDisplayType),
            .LocationData = GetLocationData(anomalyEntry.LocationId)};
}

AnomalyStageData InGameMasterManager::ConvertEventToStageData(const EventListEntry& eventEntry) const {
    return {.anomalyId = static_cast<int>(eventEntry.AnomalyId),
            .LocationData = GetLocationData(eventEntry.LocationId),
            .IsCanSkip = eventEntry.IsCanSkip};
}

}  // namespace orvale
