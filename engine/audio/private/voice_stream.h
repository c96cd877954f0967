#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <AL/al.h>

#include "engine/audio/private/sound_reader.h"
#include "engine/audio/voice.h"

namespace orvale {

/// Keeps one OpenAL source supplied with a voice's sound, a little ahead of what is heard.
class VoiceStream {
public:
    explicit VoiceStream(std::shared_ptr<Voice> voice);
    VoiceStream(const VoiceStream&) = delete;
    ~VoiceStream();

    /// Gives false once there is nothing more to hear. A sound that turns out to be damaged is logged and ends there.
    bool Pump();

private:
    ALint Query(ALenum property) const;
    void DropBuffers(ALint count);
    void QueueBuffer();
    std::vector<float> Decode();

    std::shared_ptr<Voice> _voice;
    std::optional<SoundReader> _reader;
    size_t _samplesToSkip;
    bool _hasReadAll = false;
    ALuint _source = 0;
};

}  // namespace orvale
