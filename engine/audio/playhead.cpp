/*
 * Adds up playing time from differences between clock readings, which leaves out the time spent
 * paused.
 */
#include "engine/audio/playhead.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/service.h"
#include "engine/time/clock.h"

namespace orvale {

void Playhead::Play() {
    // Only a real start takes a new reading; one taken while already playing would lose the time
    // since the last `Advance`.
    if (std::exchange(_state, State::Playing) != State::Playing) _lastTick = Service<Clock>().Seconds();
}

void Playhead::Pause() {
    if (_state == State::Playing) _state = State::Paused;
}

void Playhead::MoveTo(double seconds) {
    _seconds = seconds;
    _lastTick = Service<Clock>().Seconds();
}

bool Playhead::Advance(double length, bool isLooping) {
    if (_state != State::Playing) return false;
    const double now = Service<Clock>().Seconds();
    _seconds += now - std::exchange(_lastTick, now);

    constexpr double RoundingSlack = 1e-5;
    if (_seconds + RoundingSlack < length) return false;
    // `max` lifts a position that is just within the slack: with length 2, 1.999995 wraps to 0 and
    // 2.3 to 0.3.
    _seconds = isLooping ? std::fmod(std::max(_seconds, length), length) : length;
    return true;
}

}  // namespace orvale
