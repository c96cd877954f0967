#pragma once

#include "engine/ui/graphics/text.h"
#include "framework/core/diagnostics/view_fps.h"

namespace orvale {

/// Shows the frame rate and the state of the network, every frame.
class MeasurementViwe : public Component {
    void OnUpdate() override;

    Ref<ViewFps> _viewFps;
    Ref<Text> _currentFps;
    Ref<Text> _averageFps;
    Ref<Text> _networkConnected;
    Ref<Text> _measuredPing;
    Ref<Text> _confirmedPing;

    ORVALE_FIELDS(MeasurementViwe, Component, _viewFps, _currentFps, _averageFps, _networkConnected, _measuredPing,
                  _confirmedPing)
};

}  // namespace orvale
