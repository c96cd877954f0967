#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "game/common/records/anomaly_stage_data.h"

namespace orvale {

class AnomalyObject;

/// One occurrence of an anomaly: what the registry judges reports against, and what the payslip pays for.
/// It is a plain value, and outlives the objects that it names.
struct AnomalyData {
    AnomalyType type{};
    AnomalyLocationData locationData;
    AnomalyStageData anomalyStageData;
    int anomalyId = 0;

    /// The id under which it is reported, counted and saved; a follow-up may share its parent's.
    int reportAnomalyId = 0;
    Ref<AnomalyObject> anomalyObject;

    /// Further objects that count as this anomaly.
    std::vector<Ref<AnomalyObject>> dummyObjectList;
    int64_t priority = 0;

    /// The frontmost among its objects.
    int sortingOrder = 0;
    float detectRadius = 0;
    int descriptionRawTextId = 0;
    int salaryBonusId = 0;

    /// The anomaly that occurs together with it, when above 0.
    int pairAnomalyId = 0;

    /// Real milliseconds of the shift clock; the second is 0 until it is reported.
    int occurrenceMillisecond = 0;
    int reportingMillisecond = 0;

    /// Saturates: a partner's times may be anything.
    int MillisecondToReport() const {
        const int64_t milliseconds = int64_t{reportingMillisecond} - occurrenceMillisecond;
        return static_cast<int>(std::clamp<int64_t>(milliseconds, INT32_MIN, INT32_MAX));
    }
    std::string DescriptionRawText() const;
    bool IsExistsDummyObject() const { return !dummyObjectList.empty(); }

    bool IsVisible(bool isInfraredMode, bool isThermographyMode) const {
        return IsShownIn(anomalyStageData.anomalyDisplayType, isInfraredMode, isThermographyMode);
    }

    /// Only ever raises it.
    void OverwriteSortingOrder(int overwrite) { sortingOrder = std::max(sortingOrder, overwrite); }

    /// Also raises the sorting order to theirs.
    void SetDummyObjectList(std::vector<Ref<AnomalyObject>> dummies);

    bool IsHitObject(const AnomalyObject& target) const;
};

}  // namespace orvale
