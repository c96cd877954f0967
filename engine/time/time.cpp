/*
 * Keeps one shared record of frame times: `BeginFrame` advances it from the clock and the frame
 * getters read it, so the times hold still within a frame.
 */
#include "engine/time/time.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/service.h"
#include "engine/time/clock.h"

namespace orvale::Time {
namespace {

constexpr float LongestScaledFrame = 1.f / 3.f;

struct FrameTime {
    float delta = 0;
    float unscaledDelta = 0;
    // Summed as doubles, so that short frames still count after a long run; the getters narrow to
    // float only on return.
    double now = 0;
    double unscaledNow = 0;
    int64_t count = 0;
    float scale = 1;
};

FrameTime& Current() {
    return Service<FrameTime>();
}

}  // namespace

float DeltaTime() {
    return Current().delta;
}

float UnscaledDeltaTime() {
    return Current().unscaledDelta;
}

float Now() {
    return static_cast<float>(Current().now);
}

float UnscaledNow() {
    return static_cast<float>(Current().unscaledNow);
}

float RealSinceStart() {
    return static_cast<float>(Service<Clock>().Seconds());
}

std::chrono::system_clock::time_point UtcNow() {
    return Service<Clock>().UtcNow();
}

int64_t FrameCount() {
    return Current().count;
}

float Scale() {
    return Current().scale;
}

void SetScale(float scale) {
    // Negated so that NaN is refused too.
    if (!(scale > 0)) throw std::invalid_argument("The time scale must be above 0.");
    Current().scale = scale;
}

void BeginFrame() {
    FrameTime& frame = Current();
    const double seconds = Service<Clock>().Seconds();
    // Must precede the next line, which replaces the previous frame's reading.
    frame.unscaledDelta = static_cast<float>(seconds - frame.unscaledNow);
    frame.unscaledNow = seconds;
    // The cap comes before the scale: a 2 s frame at scale 0.5 yields 1/3 * 0.5 = 1/6 s.
    frame.delta = std::min(frame.unscaledDelta, LongestScaledFrame) * frame.scale;
    frame.now += frame.delta;
    ++frame.count;
}

}  // namespace orvale::Time
