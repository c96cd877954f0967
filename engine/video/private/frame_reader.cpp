#include "engine/video/private/frame_reader.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <limits>

extern "C" {
#include <libavutil/pixdesc.h>
}

namespace orvale {
namespace {

constexpr double Never = std::numeric_limits<double>::infinity();

/// Beyond this many seconds, seeking is likely to be quicker than decoding all that lies between.
constexpr double LongestRunUp = 1;

bool HasAlpha(const AVFrame& frame) {
    return av_pix_fmt_desc_get(static_cast<AVPixelFormat>(frame.format))->flags & AV_PIX_FMT_FLAG_ALPHA;
}

}  // namespace

FilmFrame FrameReader::Read(double seconds) {
    if (!_next || !FilmSpan{0, LongestRunUp}.Holds(seconds - _decoder.TimeOf(*_next))) {
        _decoder.Seek(seconds);
        _next = Decode();
        if (!_next) _decoder.Fail("the film has no frames");
    }
    Frame frame;
    do frame = std::exchange(_next, Decode());
    while (_next && _decoder.TimeOf(*_next) <= seconds);

    Picture picture = Convert(*frame);
    const PixelFormat format = HasAlpha(*frame) ? PixelFormat::Rgba : PixelFormat::Rgbx;
    std::optional<std::vector<RowSpan>> changed = Compare(picture, format);
    return {std::move(picture),
            format,
            {std::min(_decoder.TimeOf(*frame), seconds), _next ? _decoder.TimeOf(*_next) : Never},
            ++_given,
            std::move(changed)};
}

std::optional<std::vector<RowSpan>> FrameReader::Compare(const Picture& picture, PixelFormat format) {
    const bool isLike = _last.size == picture.size && _lastFormat == format && !_last.pixels.empty();
    _lastFormat = format;
    if (!isLike) {
        _last = picture;
        return std::nullopt;
    }
    // A film of a still room leaves many of its rows byte for byte as they were, and those need not go over again.
    // Rows a few apart go together, since each band sent costs a call of its own.
    constexpr int Gap = 8;
    const auto rowBytes = static_cast<size_t>(picture.size.x) * Picture::Channels;
    const int height = picture.size.y;
    std::vector<RowSpan> changed;
    for (int row = 0; row < height; ++row) {
        const size_t at = static_cast<size_t>(row) * rowBytes;
        if (std::memcmp(picture.pixels.data() + at, _last.pixels.data() + at, rowBytes) == 0) continue;
        std::memcpy(_last.pixels.data() + at, picture.pixels.data() + at, rowBytes);
        // The rows run from the bottom here, and are counted from the top in what is given.
        const int top = height - 1 - row;
        if (!changed.empty() && changed.back().top - top <= Gap) {
            changed.back().top = top;
        } else {
            changed.push_back({top, top + 1});
        }
    }
    std::ranges::reverse(changed);
    return changed;
}

FrameReader::Frame FrameReader::Decode() {
    const AVFrame* frame = _decoder.NextFrame();
    return Frame(frame ? av_frame_clone(frame) : nullptr);
}

Picture FrameReader::Convert(const AVFrame& frame) {
    if (std::max(frame.width, frame.height) > Picture::LongestSide) _decoder.Fail("the film is too large");

    // Accurate rounding, because a film is laid over a still of the same dark room and must not show as a change.
    _converter.reset(sws_getCachedContext(
        _converter.release(), frame.width, frame.height, static_cast<AVPixelFormat>(frame.format), frame.width,
        frame.height, AV_PIX_FMT_RGBA, SWS_POINT | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT, nullptr, nullptr, nullptr));
    if (!_converter) _decoder.Fail("the film's pixel format is not supported");
    constexpr int Neutral = 1 << 16;
    const int* colors = sws_getCoefficients(frame.colorspace);
    sws_setColorspaceDetails(_converter.get(), colors, frame.color_range == AVCOL_RANGE_JPEG, colors, 1, 0, Neutral,
                             Neutral);

    // The converter may write a little past the last row.
    constexpr size_t Overrun = 256;
    const int rowBytes[4] = {frame.width * Picture::Channels};
    const size_t byteCount = static_cast<size_t>(rowBytes[0]) * frame.height;
    Picture picture{{frame.width, frame.height}, std::vector<uint8_t>(byteCount + Overrun)};
    uint8_t* const planes[4] = {picture.pixels.data()};
    _decoder.Check(sws_scale(_converter.get(), frame.data, frame.linesize, 0, frame.height, planes, rowBytes));
    picture.pixels.resize(byteCount);
    // Turned over here, off the thread that draws, as the renderer takes rows from the bottom.
    const auto row = [&](int index) { return picture.pixels.begin() + std::ptrdiff_t{index} * rowBytes[0]; };
    for (int top = 0, bottom = frame.height - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(row(top), row(top + 1), row(bottom));
    }
    return picture;
}

}  // namespace orvale
