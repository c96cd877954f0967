/*
 * Loads the tables of one shift and answers questions that need them. `Setup` stores the shift's
 * scene data and `LoadMasters` then fills the public table members, narrowing them to the site's
 * group or level. The converters turn table rows into stage data and fetch camera names through
 * `CameraLocationMaster`, so they need a finished load.
 */
#include "game/anomaly/tables/in_game_master_manager.h"

#include "game/common/master_manager.h"

namespace orvale {

namespace {

// The address is taken by value because the coroutine's frame must own it: a reference could
// dangle once the caller moves on while the load is suspended.
template <class Table>
Task<Asset<Table>> LoadTable(std::string address) {
    const auto table = MakeAsset<Table>(std::move(address));
    co_await table->LoadMasterAsync();
    co_return table;
}

// `MasterManager` has already loaded these lists, so nothing is awaited here. The check comes
// first so that the exception names the group.
Asset<StageAnomalyListMaster> AnomalyListOf(int64_t groupId) {
    const auto& lists = MasterManager::Instance().StageAnomalyListMasterList();
    if (!lists.contains(groupId)) throw std::out_of_range(fmt::format("Group {} has no anomaly list.", groupId));
    return lists.at(groupId);
}

}  // namespace

void InGameMasterManager::Setup(orvale::InGameSceneData inGameSceneData) {
    _sceneData = std::move(inGameSceneData);
    // Without this reset the next `LoadMasters` would return at once and leave the previous
    // shift's tables in place.
    _isInitialize = false;
    _loading.Abandon();
}

Task<> InGameMasterManager::LoadMasters() {
    const auto turn = co_await _loading.Enter();
    // A caller that waited for its turn behind a successful load finds the flag set and leaves
    // without loading again.
    if (_isInitialize) co_return;

    // Copied before the first table is awaited, so that one load uses the same group and level
    // throughout, even if `Setup` replaces `_sceneData` while it is suspended.
    const int64_t group = _sceneData.groupId;
    const int64_t level = _sceneData.difficultylevel;

    // The tables load side by side, each its own frame's work off the main loop; they are set up in turn.
    CameraLocationMaster = MakeAsset<orvale::CameraLocationMaster>();
    const Task<> cameras = CameraLocationMaster->Load(StageName(), level);
    const char* cycleAddress = _sceneData.IsMulti() ? AnomalyCycleMultiAddress : AnomalyCycleAddress;
    auto cycles = LoadTable<orvale::AnomalyCycleMaster>(cycleAddress);
    auto times = LoadTable<orvale::AnomalyTimeMaster>(AnomalyTimeAddress);
    auto events = LoadTable<orvale::EventListMaster>(EventListCountAddress);
    auto ambience = LoadTable<orvale::StageAmbienceSoundListMaster>(StageAmbienceSoundListAddress);

    // The other loads are already under way, so awaiting them one by one fixes the order of the
    // set-up steps without making the loads themselves queue.
    co_await cameras;
    AnomalyCycleMaster = co_await cycles;
    AnomalyCycleMaster->Setup();

    AnomalyTimeMaster = co_await times;
    AnomalyTimeMaster->Setup(level);

    EventListMaster = co_await events;
    EventListMaster->Setup(group, level);

    StageAnomalyListMaster = AnomalyListOf(group);
    StageAnomalyListMaster->Setup(level);

    StageAmbienceSoundListMaster = co_await ambience;
    // The result is not examined: a site without ambience rows still finishes loading, with the
    // new table's lists empty.
    StageAmbienceSoundListMaster->Setup(group);
    // Set last, so that an exception from any step above leaves it false and the next call loads
    // everything again.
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

// A number that no camera has still comes back in the result, paired with an empty name.
AnomalyLocationData InGameMasterManager::GetLocationData(int64_t locationIndex) const {
    const int index = static_cast<int>(locationIndex);
    return {GetLocationName(index, true), index};
}

AnomalyStageData InGameMasterManager::ConvertAnomalyToStageData(const StageAnomalyListEntry& anomalyEntry) const {
    return {.anomalyId = static_cast<int>(anomalyEntry.AnomalyId),
            .anomalyDisplayType = static_cast<AnomalyDisplayType>(anomalyEntry.AnomalyDisplayType),
            .LocationData = GetLocationData(anomalyEntry.LocationId)};
}

// Event rows have no display type, so that field keeps its default.
AnomalyStageData InGameMasterManager::ConvertEventToStageData(const EventListEntry& eventEntry) const {
    return {.anomalyId = static_cast<int>(eventEntry.AnomalyId),
            .LocationData = GetLocationData(eventEntry.LocationId),
            .IsCanSkip = eventEntry.IsCanSkip};
}

}  // namespace orvale
