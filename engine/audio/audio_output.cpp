#include "engine/audio/audio_output.h"

#include <cmath>
#include <stdexcept>

#include "engine/audio/private/audio_device.h"
#include "engine/base/log.h"
#include "engine/time/clock.h"
#include "engine/time/phase.h"

namespace orvale {
namespace {

int64_t SamplesSinceStart() {
    return std::llround(Service<Clock>().Seconds() * AudioOutput::SampleRate);
}

}  // namespace

AudioOutput::AudioOutput() {
    if (Service<Clock>().IsStepped()) return;
    _device = AudioDevice::OpenSoundCard();
    if (!_device) Log::Warning("There is no sound device; the game runs silently.");
}

AudioOutput::~AudioOutput() = default;

void AudioOutput::Start(std::shared_ptr<Voice> voice) {
    _device->Add(std::move(voice));
}

void AudioOutput::Record(Recorder recorder) {
    if (_device) throw std::logic_error("The sound output is already in use.");
    _device = AudioDevice::OpenLoopback();
    if (!_device) throw std::runtime_error("OpenAL has no loopback device.");

    // At the very start of a frame, so that the time just passed sounds as the last frame left the voices.
    _recording = OnPhase(Phase::Input).Subscribe([this, recorder, mixed = SamplesSinceStart()]() mutable {
        const int64_t due = SamplesSinceStart();
        recorder(_device->Mix(due - std::exchange(mixed, due)));
    });
}

}  // namespace orvale
