#pragma once

#include <functional>
#include <memory>
#include <span>

#include "engine/audio/voice.h"
#include "engine/base/service.h"
#include "engine/base/subscription.h"

namespace orvale {

class AudioDevice;

/// The service that makes voices heard. With no sound card, or under a stepped clock, it decodes and mixes nothing
/// until someone records; sources keep their own time, so sounds end on time either way.
class AudioOutput {
public:
    static constexpr int SampleRate = 48000;
    static constexpr int Channels = 2;

    /// Receives left and right samples in turn.
    using Recorder = std::function<void(std::span<const float> samples)>;

    static AudioOutput& Instance() { return Service<AudioOutput>(); }

    AudioOutput();
    ~AudioOutput();

    bool IsHeard() const { return _device != nullptr; }

    /// Only while `IsHeard`. The output lets go of the voice once it is stopped or has rung out.
    void Start(std::shared_ptr<Voice> voice);

    /// Mixes in step with the clock from now on, and hands each frame's samples to `recorder`.
    /// Throws when a sound card is in use or a recording is already under way.
    void Record(Recorder recorder);

private:
    std::unique_ptr<AudioDevice> _device;
    ScopedSubscription _recording;
};

}  // namespace orvale
