/*
 * Feeds a voice to its OpenAL source as a queue of short buffers. Each `Pump` frees the played
 * ones, refills the queue through `QueueBuffer` and `Decode`, then applies gain and pause.
 * `_hasReadAll` ends only the refilling: what is already queued still sounds before `Pump` gives
 * false.
 */
#include "engine/audio/private/voice_stream.h"

#include <AL/alext.h>

#include "engine/audio/audio_output.h"
#include "engine/base/log.h"

namespace orvale {
namespace {

// A tenth of a second: 48000 * 2 / 10 = 9600 floats, so four full buffers hold 0.4 seconds.
constexpr size_t SamplesPerBuffer = AudioOutput::SampleRate * AudioOutput::Channels / 10;
constexpr ALint BuffersAhead = 4;

}  // namespace

// Rounds to whole frames before counting channels, so that left and right cannot swap: 1.5 seconds
// skip 144000 samples.
VoiceStream::VoiceStream(std::shared_ptr<Voice> voice)
    : _voice(std::move(voice)),
      _samplesToSkip(std::llround(_voice->startSeconds * AudioOutput::SampleRate) * AudioOutput::Channels) {
    alGenSources(1, &_source);
    alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

VoiceStream::~VoiceStream() {
    alSourceStop(_source);
    // Stopping first marks the whole queue as processed; OpenAL does not unqueue buffers that are
    // still pending.
    DropBuffers(Query(AL_BUFFERS_QUEUED));
    alDeleteSources(1, &_source);
}

bool VoiceStream::Pump() {
    if (_voice->isStopped || !alIsSource(_source)) return false;

    // Read first: a source that runs dry later must not be restarted on buffers that it has already played.
    const bool isPlaying = Query(AL_SOURCE_STATE) == AL_PLAYING;
    DropBuffers(Query(AL_BUFFERS_PROCESSED));
    while (!_hasReadAll && Query(AL_BUFFERS_QUEUED) < BuffersAhead) QueueBuffer();
    if (Query(AL_BUFFERS_QUEUED) == 0) return false;

    alSourcef(_source, AL_GAIN, _voice->gain);
    if (_voice->isPaused) {
        alSourcePause(_source);
    } else if (!isPlaying) {
        // Starts a new source, resumes a paused one and restarts one that ran dry.
        alSourcePlay(_source);
    }
    return true;
}

ALint VoiceStream::Query(ALenum property) const {
    ALint value = 0;
    alGetSourcei(_source, property, &value);
    return value;
}

void VoiceStream::DropBuffers(ALint count) {
    if (count == 0) return;
    std::vector<ALuint> buffers(count);
    alSourceUnqueueBuffers(_source, count, buffers.data());
    alDeleteBuffers(count, buffers.data());
}

void VoiceStream::QueueBuffer() {
    std::vector<float> samples;
    try {
        // If this throws, `samples` stays empty and nothing is queued below.
        samples = Decode();
    } catch (const DataError& error) {
        Log::Error(error.what());
        _hasReadAll = true;
    }
    const size_t skipped = std::min(_samplesToSkip, samples.size());
    _samplesToSkip -= skipped;
    // Stretches wholly before the start are not queued; the loop in `Pump` calls again until the
    // start is reached.
    if (skipped == samples.size()) return;

    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_STEREO_FLOAT32, samples.data() + skipped,
                 static_cast<ALsizei>((samples.size() - skipped) * sizeof(float)), AudioOutput::SampleRate);
    alSourceQueueBuffers(_source, 1, &buffer);
    // Without this, a queue that fails to grow would keep the loop in `Pump` running forever.
    if (alGetError() != AL_NO_ERROR) _hasReadAll = true;
}

std::vector<float> VoiceStream::Decode() {
    std::vector<float> samples;
    while (samples.size() < SamplesPerBuffer && !_hasReadAll) {
        if (_reader && _reader->Read(samples)) continue;

        // A loop begins with a fresh reader, as seeking would not drop the codec's run-in and the join would click.
        const bool beginsPass = !_reader || _voice->isLooping;
        // A fresh reader that gives nothing ends the voice, so an empty sound cannot loop here
        // forever. Otherwise the new pass continues in the same buffer, which leaves no gap at the
        // join.
        _hasReadAll = !beginsPass || !_reader.emplace(_voice->clip->File()).Read(samples);
    }
    return samples;
}

}  // namespace orvale
