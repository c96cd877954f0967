#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <AL/alc.h>

#include "engine/audio/private/voice_stream.h"

namespace orvale {

/// An OpenAL device with the voices that sound on it. There is one at a time.
class AudioDevice {
public:
    /// Fed by a thread of its own, so that a long frame is not heard. Null when there is none.
    static std::unique_ptr<AudioDevice> OpenSoundCard();

    /// Advanced only by `Mix`.
    static std::unique_ptr<AudioDevice> OpenLoopback();

    ~AudioDevice();

    void Add(std::shared_ptr<Voice> voice);

    /// The next `frames` samples of each channel.
    std::vector<float> Mix(int64_t frames);

private:
    AudioDevice(ALCdevice* device, ALCcontext* context) : _device(device), _context(context) {}

    static std::unique_ptr<AudioDevice> Open(ALCdevice* device, const ALCint* attributes);
    void Pump();

    ALCdevice* _device;
    ALCcontext* _context;
    std::list<VoiceStream> _streams;

    std::mutex _arrivalsMutex;
    std::vector<std::shared_ptr<Voice>> _arrivals;
    std::jthread _feeder;
};

}  // namespace orvale
