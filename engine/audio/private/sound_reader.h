#pragma once

#include <memory>
#include <vector>

extern "C" {
#include <libswresample/swresample.h>
}

#include "engine/decoding/private/stream_decoder.h"

namespace orvale {

/// Decodes a sound from its start into the output's own format.
class SoundReader {
public:
    explicit SoundReader(std::shared_ptr<const MediaFile> file) : _decoder(std::move(file), AVMEDIA_TYPE_AUDIO) {}

    /// Appends the next stretch of the sound; false at its end.
    bool Read(std::vector<float>& samples);

private:
    StreamDecoder _decoder;
    FfmpegPointer<SwrContext, swr_free> _converter{swr_alloc()};
    FfmpegPointer<AVFrame, av_frame_free> _converted{av_frame_alloc()};
};

}  // namespace orvale
