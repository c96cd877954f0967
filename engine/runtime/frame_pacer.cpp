/*
 * Keeps one deadline that moves on by a frame at a time, and sleeps until it.
 */
#include "engine/runtime/frame_pacer.h"

#include <thread>

#include "engine/system/application.h"

namespace orvale {

double FramePacer::FrameSeconds() {
    constexpr int UsualRate = 60;
    const int rate = Application::Instance().targetFrameRate;
    return 1.0 / (rate > 0 ? rate : UsualRate);
}

void FramePacer::SleepUntilNextFrame() {
    // A deadline already past becomes now: at 60 frames a second, the next is then due 16.667 ms
    // from here.
    _nextFrame = std::max(NextFrame(), std::chrono::steady_clock::now());
    std::this_thread::sleep_until(_nextFrame);
}

std::chrono::steady_clock::time_point FramePacer::NextFrame() const {
    using namespace std::chrono;
    return _nextFrame + round<microseconds>(duration<double>(FrameSeconds()));
}

}  // namespace orvale
