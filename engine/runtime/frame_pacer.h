#pragma once

#include <chrono>

namespace orvale {

/// Holds a loop to `Application::targetFrameRate`. A late frame is not made up for with a burst of early ones.
class FramePacer {
public:
    /// The length of a frame at the target rate.
    static double FrameSeconds();

    void SleepUntilNextFrame();

private:
    std::chrono::steady_clock::time_point _nextFrame = std::chrono::steady_clock::now();
};

}  // namespace orvale
