/*
 * Reads the boot clock relative to construction; the stepped variant derives UTC from the seconds
 * it was advanced by.
 */
#include "engine/time/clock.h"

#include <ctime>

namespace orvale {
namespace {

/// `std::chrono::steady_clock` stops while the machine sleeps; this does not.
double SecondsSinceBoot() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

Clock::Clock() : _start(SecondsSinceBoot()) {}

double Clock::Seconds() const {
    return SecondsSinceBoot() - _start;
}

std::chrono::system_clock::time_point SteppedClock::UtcNow() const {
    // Rounding gives an integral duration, since a `double` one does not convert implicitly to the
    // clock's time point.
    return _utcAtStart + std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(_seconds));
}

}  // namespace orvale
