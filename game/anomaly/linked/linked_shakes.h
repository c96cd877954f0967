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

    /// Drops those still to come and, when the anomaly has any shakes at all, steadies the camera, whoever shook it.
    void StopShak(const std::vector<AnomalyCameraShakeData>& shakes);

private:
    CtsHelper _cancellation;
};

}  // namespace orvale
