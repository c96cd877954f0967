#pragma once

#include <vector>

#include "framework/core/state/cts_helper.h"
#include "game/anomaly/linked/linked_action_data.h"

namespace orvale {

/// Shakes the main camera at the first sight of an anomaly.
class LinkedShakes {
public:
    /// In the order given, each after its delay.
    void PlayViewStartAnomalyCameraShak(std::vector<AnomalyCameraShakeData> shakes);

    /// Drops those still to come and, if there were any at all, steadies the camera.
    void StopShak();

private:
    CtsHelper _cancellation;
    Ref<CameraShake> _camera;
};

}  // namespace orvale
