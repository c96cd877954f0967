/*
 * Groups the steps by the category they leave, so that the next one is a lookup followed by a
 * weighted pick.
 */
#include "game/anomaly/tables/anomaly_cycle_master.h"

#include "game/common/weighted_pick.h"

namespace orvale {

void AnomalyCycleMaster::Setup() {
    // Emptied first, or a repeated setup would add each step twice.
    _currentDatas.clear();
    for (const AnomalyCycleEntry& row : GetAll()) _currentDatas[row.CurrentCategory].push_back(row);
}

int64_t AnomalyCycleMaster::GetNextCategory(int64_t currentCategory) const {
    const auto steps = _currentDatas.find(currentCategory);
    if (steps == _currentDatas.end()) return NoCategory;
    const auto index = PickByWeight(steps->second, &AnomalyCycleEntry::Weight);
    return index ? steps->second[*index].NextCategory : NoCategory;
}

}  // namespace orvale
