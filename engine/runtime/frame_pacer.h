#pragma once

#include <chrono>

namespace orvale {

/// Holds a loop to `Application::targetFrameRate`. A late frame is not made up for with a burst of early ones.
class FramePacer {
public:
    /// The length of a frame at the target rate.
    static double FrameSeconds();

    void SleepUntilNextFrame();

    /// When the next frame is due: what comes before it is time to spare, unless the frame runs late.
    std::chrono::steady_clock::time_point NextFrame() const;

private:
    std::chrono::steady_clock::time_point _nextFrame = std::chrono::steady_clock::now();
};

}  // namespace orvale
