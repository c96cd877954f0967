/*
 * Keeps two objects, the room's own and its replacement, and passes every change through Show,
 * which sets both together so that they are not active at once. The replacement must be set in the
 * scene, as it is used without a check.
 */
#include "game/anomaly/kinds/anomaly_replacement_controller.h"

#include "framework/core/objects/scene_object_ex.h"

namespace orvale {

Task<> AnomalyReplacementController::InitializeAsync(float deltaTime) {
    co_await BaseAnomalyController::InitializeAsync(deltaTime);
    Show(true, false);
    _targetAnomalyObject->SetDummy(*_anomalyObject);
}

void AnomalyReplacementController::SetAnomalyData(AnomalyData& anomalyData) {
    // The sorting order comes from the replacement, not from the original.
    anomalyData.OverwriteSortingOrder(_targetAnomalyObject->SortingOrder());
}

std::vector<Ref<AnomalyObject>> AnomalyReplacementController::CollectAnomalyObjects() const {
    auto objects = BaseAnomalyController::CollectAnomalyObjects();
    objects.push_back(_targetAnomalyObject);
    return objects;
}

void AnomalyReplacementController::Show(bool showsOriginal, bool showsTarget) const {
    SetActiveSafe(_anomalyObject, showsOriginal);
    SetActiveSafe(_targetAnomalyObject, showsTarget);
}

}  // namespace orvale
