#pragma once

#include <memory>
#include <optional>
#include <vector>

extern "C" {
#include <libswscale/swscale.h>
}

#include "engine/decoding/private/stream_decoder.h"
#include "engine/render/texture.h"

namespace orvale {

/// A stretch of a film's time: from its start up to, but not including, its end.
struct FilmSpan {
    double start = 0, end = 0;

    bool Holds(double seconds) const { return start <= seconds && seconds < end; }
};

struct FilmFrame {
    /// Its rows run from the bottom.
    Picture picture;
    PixelFormat format;

    /// The first and the last frame of a film also stand for all the time before and after it.
    FilmSpan span;

    /// Counts the frames that a reader gives, from 1.
    uint64_t number = 0;

    /// The rows outside which it is byte for byte the frame that the reader gave before it, apart and from the top
    /// down; none for the first, or for one of another size or format.
    std::optional<std::vector<RowSpan>> changed;
};

/// Finds the frame of a film that shows at a given moment. It is quickest when asked in order.
class FrameReader {
public:
    explicit FrameReader(std::shared_ptr<const MediaFile> file) : _decoder(std::move(file), AVMEDIA_TYPE_VIDEO) {}

    FilmFrame Read(double seconds);

private:
    using Frame = FfmpegPointer<AVFrame, av_frame_free>;

    Frame Decode();
    Picture Convert(const AVFrame& frame);
    /// Against the frame given before, which it then becomes.
    std::optional<std::vector<RowSpan>> Compare(const Picture& picture, PixelFormat format);

    StreamDecoder _decoder;

    /// One frame is always decoded ahead, as only its time tells when the one before ends.
    Frame _next;
    std::unique_ptr<SwsContext, void (*)(SwsContext*)> _converter{nullptr, sws_freeContext};

    /// The frame given last, for the next to be compared with.
    Picture _last;
    PixelFormat _lastFormat = PixelFormat::Rgba;
    uint64_t _given = 0;
};

}  // namespace orvale
