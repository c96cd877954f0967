/*
 * Matches a touched object against the anomaly's own object and its dummies by unique id, and
 * keeps the sorting order at the highest seen.
 */
#include "game/common/records/anomaly_data.h"

#include <fmt/format.h>

#include "game/common/records/anomaly_object.h"

namespace orvale {

std::string AnomalyData::DescriptionRawText() const {
    return fmt::format("<{}>", descriptionRawTextId);
}

void AnomalyData::SetDummyObjectList(std::vector<Ref<AnomalyObject>> dummies) {
    dummyObjectList = std::move(dummies);
    for (const auto& dummy : dummyObjectList) {
        // Empty references are skipped, and lower orders leave the present value alone.
        if (dummy) OverwriteSortingOrder(dummy->SortingOrder());
    }
}

bool AnomalyData::IsHitObject(const AnomalyObject& target) const {
    const auto isTarget = [&](const Ref<AnomalyObject>& own) { return own && own->IsEqualUniqueId(target); };
    return isTarget(anomalyObject) || std::ranges::any_of(dummyObjectList, isTarget);
}

}  // namespace orvale
