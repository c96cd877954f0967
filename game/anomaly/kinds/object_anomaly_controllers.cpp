/*
 * Hides the object once the base setup is done, shows it when the anomaly turns valid in a view
 * that displays it, and hides it again in whatever view on invalidation.
 */
#include "game/anomaly/kinds/object_anomaly_controllers.h"

#include "framework/core/objects/scene_object_ex.h"

namespace orvale {

Task<> ObjectAnomalyController::InitializeAsync(float deltaTime) {
    co_await BaseAnomalyController::InitializeAsync(deltaTime);
    SetActiveSafe(_anomalyObject, false);
}

void ObjectAnomalyController::ValidAnomaly(bool isVisible) {
    SetActiveSafe(_anomalyObject, isVisible);
}

void ObjectAnomalyController::InvalidAnomaly(bool /*isVisible*/) {
    SetActiveSafe(_anomalyObject, false);
}

}  // namespace orvale
