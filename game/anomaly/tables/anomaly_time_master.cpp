/*
 * Steps through one difficulty level's bands by consecutive `SwitchingId`, holding a pointer to
 * the current one.
 */
#include "game/anomaly/tables/anomaly_time_master.h"

#include "game/common/game_log.h"

namespace orvale {

namespace {
constexpr GameLog Logger{"AnomalyTimeMaster"};
}

void AnomalyTimeMaster::Setup(int64_t difficultyLevel) {
    _currentDatas = SortedBy(&AnomalyTimeEntry::SwitchingId, With(&AnomalyTimeEntry::DifficultyLevel, difficultyLevel));
    // The old pointer referred to the replaced rows; null also makes `SwitchingNext` look for id
    // 0.
    _currentData = nullptr;
    SwitchingNext();
}

void AnomalyTimeMaster::SwitchingNext() {
    const int64_t id = _currentData ? _currentData->SwitchingId + 1 : 0;
    // After band 1 it seeks 2; if that is missing, the current band becomes null even when a 3
    // exists.
    const auto band = std::ranges::find(_currentDatas, id, &AnomalyTimeEntry::SwitchingId);
    _currentData = band == _currentDatas.end() ? nullptr : &*band;
}

bool AnomalyTimeMaster::IsSwitchingTime(int64_t currentTime) const {
    if (!_currentData) Logger.Warning("CurrentData is null");
    return _currentData && currentTime >= _currentData->SwitchingTime;
}

}  // namespace orvale
