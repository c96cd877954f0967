#pragma once

#include <chrono>

namespace orvale {

/// The service that shakes the device. A desktop has nothing to shake, so this one does nothing.
class Vibrator {
public:
    virtual ~Vibrator() = default;

    virtual bool IsSupported() const { return false; }
    virtual void Vibrate(std::chrono::milliseconds /*length*/) {}

    /// For as long as the system likes.
    virtual void VibrateDefault() {}
};

}  // namespace orvale
