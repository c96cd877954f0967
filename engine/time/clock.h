#pragma once

#include <chrono>

namespace orvale {

/// The service that tells the time. Game code reads `Time`, which samples this once a frame.
class Clock {
public:
    Clock();
    virtual ~Clock() = default;

    /// Seconds since the run began, counting through a suspension of the machine.
    virtual double Seconds() const;

    virtual std::chrono::system_clock::time_point UtcNow() const { return std::chrono::system_clock::now(); }

    /// Whether time stands still between frames. Whatever works beside the main loop (loads, requests) must then be
    /// waited for inside the frame, so that a run does not depend on the speed of the machine.
    virtual bool IsStepped() const { return false; }

private:
    double _start;
};

/// A clock that moves only when told, for tests and the driver.
class SteppedClock : public Clock {
public:
    void Advance(double seconds) { _seconds += seconds; }
    void SetUtcAtStart(std::chrono::system_clock::time_point utc) { _utcAtStart = utc; }

    double Seconds() const override { return _seconds; }
    std::chrono::system_clock::time_point UtcNow() const override;
    bool IsStepped() const override { return true; }

private:
    double _seconds = 0;
    std::chrono::system_clock::time_point _utcAtStart = std::chrono::system_clock::now();
};

}  // namespace orvale
