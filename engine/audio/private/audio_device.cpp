/*
 * Opens an OpenAL device and keeps its voices supplied through `Pump`. With a sound card a feeder
 * thread pumps; with a loopback device `Mix` pumps and renders on the caller's thread. `_streams`
 * is left to the pumping side and has no lock, so `Add` passes voices in through the locked
 * `_arrivals`.
 */
#include "engine/audio/private/audio_device.h"

#include <chrono>

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include "engine/audio/audio_output.h"
#include "engine/base/log.h"

namespace orvale {

std::unique_ptr<AudioDevice> AudioDevice::OpenSoundCard() {
    const ALCint attributes[] = {ALC_FREQUENCY, AudioOutput::SampleRate, 0};
    auto device = Open(alcOpenDevice(nullptr), attributes);
    if (!device) return nullptr;

    // The raw pointer stays valid because the destructor joins this thread before it releases
    // anything.
    device->_feeder = std::jthread([self = device.get()](std::stop_token stop) {
        while (!stop.stop_requested()) {
            Log::Guard([self] { self->Pump(); });
            std::this_thread::sleep_for(std::chrono::milliseconds(8));
        }
    });
    return device;
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() {
    // clang-format off
    const ALCint attributes[] = {ALC_FREQUENCY, AudioOutput::SampleRate,
                                 ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, 0};
    // clang-format on
    return Open(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

std::unique_ptr<AudioDevice> AudioDevice::Open(ALCdevice* device, const ALCint* attributes) {
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    // Source and buffer calls act on the current context, so this must come before the first
    // `Pump`.
    alcMakeContextCurrent(context);
    return std::unique_ptr<AudioDevice>(new AudioDevice(device, context));
}

AudioDevice::~AudioDevice() {
    // Assigning an empty thread asks the old one to stop and joins it. The streams go next, while
    // the context that their destructors need is still current.
    _feeder = {};
    _streams.clear();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
    alcCloseDevice(_device);
}

void AudioDevice::Add(std::shared_ptr<Voice> voice) {
    const std::lock_guard lock(_arrivalsMutex);
    _arrivals.push_back(std::move(voice));
}

std::vector<float> AudioDevice::Mix(int64_t frames) {
    constexpr int64_t FramesPerPump = AudioOutput::SampleRate / 10;
    std::vector<float> samples(frames * AudioOutput::Channels);
    // A step is as long as one full stream buffer, so queues are topped up before they run dry.
    // 10000 frames render as 4800, 4800 and 400.
    for (int64_t done = 0; done < frames; done += FramesPerPump) {
        Pump();
        alcRenderSamplesSOFT(_device, &samples[done * AudioOutput::Channels],
                             static_cast<ALCsizei>(std::min(FramesPerPump, frames - done)));
    }
    return samples;
}

void AudioDevice::Pump() {
    std::unique_lock lock(_arrivalsMutex);
    // Taken out in one swap, so that `Add` does not wait while streams decode.
    const auto arrivals = std::exchange(_arrivals, {});
    lock.unlock();

    for (const auto& voice : arrivals) _streams.emplace_back(voice);
    _streams.remove_if([](VoiceStream& stream) { return !stream.Pump(); });
}

}  // namespace orvale
