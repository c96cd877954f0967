/*
 * Names the anomaly feature's component classes to the component registry, in one function of six
 * calls. It creates no component and reads no state.
 */
#include "game/anomaly/components.h"

#include "engine/scene/component_registry.h"
#include "game/anomaly/controllers/anomaly_controller_manager.h"
#include "game/anomaly/controllers/anomaly_thermo_brightness.h"
#include "game/anomaly/decoys/not_possible_anomaly_controller_manager.h"
#include "game/anomaly/events/anomaly_410001_event_action.h"
#include "game/anomaly/events/anomaly_event_controller.h"
#include "game/anomaly/kinds/anomaly_camera_controller.h"
#include "game/anomaly/kinds/anomaly_movie_controller.h"
#include "game/anomaly/kinds/anomaly_orb_controller.h"
#include "game/anomaly/kinds/anomaly_replacement_controller.h"
#include "game/anomaly/kinds/object_anomaly_controllers.h"
#include "game/anomaly/registry/anomaly_manager.h"
#include "game/anomaly/scheduler/anomaly_selector.h"

namespace orvale {

// The classes are template arguments, so a renamed or deleted one stops the build here and does
// not wait to fail at run time. Nothing finds new classes by itself: a component added to this
// feature has to be put in one of these lists, and its header included above.
void RegisterAnomalyComponents() {
    ComponentRegistry::Add<AnomalyManager, AnomalySelector, AnomalyControllerManager>();
    ComponentRegistry::Add<AnomalyBranchPlatformController, AnomalyThermoBrightness, RoleDependentSettings>();
    // These six change objects placed in the scene. The next call takes the replacement, camera,
    // orb and movie kinds, which have headers of their own.
    ComponentRegistry::Add<AnomalyDisappearanceController, AnomalyMovementController, AnomalyGrowthShrinkController,
                           AnomalyExtraController, AnomalyOpenCloseController, AnomalyIntruderController>();
    ComponentRegistry::Add<AnomalyReplacementController, AnomalyCameraController, AnomalyOrbController,
                           AnomalyMovieController>();
    ComponentRegistry::Add<AnomalyEventController, Anomaly410001EventAction>();
    ComponentRegistry::Add<NotPossibleAnomalyControllerManager, NotPossibleAnomalyController>();
}

}  // namespace orvale
