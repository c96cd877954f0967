#pragma once

#include <string>

#include "engine/scene/component.h"
#include "framework/core/collections/fixed_queue.h"

namespace orvale {

/// Measures the frame rate, an interval at a time.
class ViewFps : public Component {
public:
    static constexpr int HistorySize = 60;

    /// With two decimals: over the latest interval, and over the last frames of the latest intervals.
    const std::string& CurrentFps() const { return _currentFps; }
    const std::string& AverageFps() const { return _averageFps; }

private:
    void OnStart() override { _intervalTime = _interval; }
    void OnUpdate() override;

    float _interval = 0.1f;

    std::string _currentFps = "0.0";
    std::string _averageFps = "0.0";
    float _timeCount = 0;
    int _frames = 0;
    float _intervalTime = 0;
    FixedQueue<float> _frameTimes{HistorySize};

    ORVALE_FIELDS(ViewFps, Component, _interval)
};

}  // namespace orvale
