/*
 * Collects frames until an interval has run out, then publishes both rates as texts and starts the
 * next interval.
 */
#include "framework/core/diagnostics/view_fps.h"

#include <numeric>

#include "engine/system/culture.h"
#include "engine/time/time.h"

namespace orvale {
namespace {

std::string TwoDecimals(float value) {
    return Culture::Current().Format(value, {.leastDecimals = 2, .mostDecimals = 2});
}

}  // namespace

void ViewFps::OnUpdate() {
    const float frameTime = Time::UnscaledDeltaTime();
    // A frame without duration would cause a division by zero below.
    if (frameTime <= 0) return;

    _intervalTime -= frameTime;
    _timeCount += Time::Scale() / frameTime;
    ++_frames;
    if (_intervalTime > 0) return;

    _frameTimes.Enqueue(frameTime);
    // Averages times, not rates: frames of 0.01 and 0.03 seconds give 50, not 66.67.
    const float meanFrameTime = std::accumulate(_frameTimes.begin(), _frameTimes.end(), 0.f) / _frameTimes.Count();
    _currentFps = TwoDecimals(_timeCount / _frames);
    _averageFps = TwoDecimals(1 / meanFrameTime);

    _timeCount = 0;
    _frames = 0;
    _intervalTime = _interval;
}

}  // namespace orvale
