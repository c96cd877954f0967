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
    using namespace std::chrono;
    _nextFrame = std::max(_nextFrame + round<microseconds>(duration<double>(FrameSeconds())), steady_clock::now());
    std::this_thread::sleep_until(_nextFrame);
}

}  // namespace orvale
