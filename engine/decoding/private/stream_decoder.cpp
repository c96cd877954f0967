/*
 * Demuxes and decodes one stream of a media file that is already in memory. The constructor gives
 * FFmpeg callbacks that read from the file's bytes, opens the container and picks the stream.
 * NextFrame then opens the codec on first use and passes packets from the container to the codec
 * until a frame comes out. Measure, NextFrame and Seek move the same container position, so calls
 * to them affect one another. Error codes go through Check, which throws by way of Fail.
 */
#include "engine/decoding/private/stream_decoder.h"

#include <algorithm>
#include <mutex>
#include <span>

#include "engine/data/data_node.h"

namespace orvale {
namespace {

constexpr int InputBufferSize = 16384;

/// Downloaded files come through here too, so no format that can name further files or addresses.
constexpr const char* Containers = "ogg,wav,matroska,mov";

/// An Ogg file states no length of its own: only the flag on its last page shows that nothing is missing.
bool IsWholeOgg(std::string_view bytes) {
    constexpr size_t HeaderSize = 27, FlagsAt = 5;
    constexpr int LastPage = 4;
    bool hasEnded = false;
    // Walks page by page. Each header ends in a segment count, followed by that many size bytes:
    // segments of 255 and 10 make a page of 27 + 2 + 265 = 294 bytes. The casts matter because a
    // signed char would read 255 as -1.
    while (bytes.size() >= HeaderSize && bytes.starts_with("OggS")) {
        const size_t segments = static_cast<uint8_t>(bytes[HeaderSize - 1]);
        size_t pageSize = HeaderSize + segments;
        for (const char segmentSize : bytes.substr(HeaderSize, segments)) pageSize += static_cast<uint8_t>(segmentSize);
        if (pageSize > bytes.size()) return false;
        // Overwritten for each page, so only the last one read decides. A tail too short for a
        // header stops the walk and leaves the previous page's answer.
        hasEnded = bytes[FlagsAt] & LastPage;
        bytes.remove_prefix(pageSize);
    }
    return hasEnded;
}

/// VP8 and VP9 keep their alpha beside the picture, where only libvpx looks for it.
const AVCodec* ChooseCodec(const AVStream& stream) {
    const AVCodecID id = stream.codecpar->codec_id;
    // The tag's presence decides, whatever its value. The lookups by name give null when FFmpeg
    // was built without libvpx, and OpenCodec turns that into a failure.
    const bool hasSideAlpha = av_dict_get(stream.metadata, "alpha_mode", nullptr, 0) != nullptr;
    if (hasSideAlpha && id == AV_CODEC_ID_VP9) return avcodec_find_decoder_by_name("libvpx-vp9");
    if (hasSideAlpha && id == AV_CODEC_ID_VP8) return avcodec_find_decoder_by_name("libvpx");
    return avcodec_find_decoder(id);
}

}  // namespace

StreamDecoder::StreamDecoder(std::shared_ptr<const MediaFile> file, AVMediaType type) : _file(std::move(file)) {
    static std::once_flag silenced;
    std::call_once(silenced, av_log_set_level, AV_LOG_QUIET);

    // FFmpeg keeps `this` for the callbacks, so the decoder must stay at one address.
    _input.reset(avio_alloc_context(static_cast<uint8_t*>(av_malloc(InputBufferSize)), InputBufferSize, 0, this,
                                    ReadBytes, nullptr, SeekBytes));
    AVFormatContext* container = avformat_alloc_context();
    // Set before opening, so that FFmpeg reads through the callbacks and leaves this context for
    // _input to free when the container closes.
    container->pb = _input.get();
    container->format_whitelist = av_strdup(Containers);
    // On failure FFmpeg frees the container itself, so _container takes ownership only afterwards.
    Check(avformat_open_input(&container, "", nullptr, nullptr));
    _container.reset(container);

    _stream = FindStream(type);
    if (!_stream) Fail(type == AVMEDIA_TYPE_AUDIO ? "it holds no sound" : "it holds no film");
}

double StreamDecoder::Measure() {
    const double tick = av_q2d(_stream->time_base);
    if (_file->bytes.starts_with("OggS")) {
        if (!IsWholeOgg(_file->bytes) || _stream->duration <= 0) Fail("the file is cut short");
        // Padding is counted in samples and duration in ticks, so this relies on one tick being
        // one sample: 48312 ticks less 312 of padding, at 1/48000, make 1 second.
        return static_cast<double>(_stream->duration - Parameters().initial_padding) * tick;
    }

    double streamEnd = 0, fileEnd = 0;
    for (; av_read_frame(_container.get(), _packet.get()) >= 0; av_packet_unref(_packet.get())) {
        const AVStream* stream = _container->streams[_packet->stream_index];
        // Each stream has its own time base, so ends are compared in seconds: pts 900 plus
        // duration 30 at 1/1000 is 0.93.
        const double end =
            (static_cast<double>(_packet->pts) + static_cast<double>(_packet->duration)) * av_q2d(stream->time_base);
        fileEnd = std::max(fileEnd, end);
        if (stream == _stream) streamEnd = std::max(streamEnd, end);
    }
    constexpr double Tolerance = 0.2;
    const double statedEnd = static_cast<double>(_container->duration) / AV_TIME_BASE;
    // The stated length covers the whole file, so it is held against the latest end of all
    // streams; the chosen one may stop sooner. With 10 seconds stated, an end at 9.85 passes and
    // one at 9.7 fails.
    if (streamEnd <= 0 || fileEnd < statedEnd - Tolerance) Fail("the file is cut short");
    return streamEnd;
}

const AVFrame* StreamDecoder::NextFrame() {
    if (!_codec) OpenCodec();
    while (true) {
        const int result = avcodec_receive_frame(_codec.get(), _frame.get());
        if (result == AVERROR_EOF) return nullptr;
        if (result != AVERROR(EAGAIN)) {
            Check(result);
            return _frame.get();
        }
        // Sent only after the codec has asked for input. At the end of the file the null packet
        // makes it give up the frames it still holds, and then AVERROR_EOF.
        Check(avcodec_send_packet(_codec.get(), NextPacket() ? _packet.get() : nullptr));
    }
}

double StreamDecoder::TimeOf(const AVFrame& frame) const {
    return static_cast<double>(frame.best_effort_timestamp) * av_q2d(_stream->time_base);
}

void StreamDecoder::Seek(double seconds) {
    const auto time = static_cast<int64_t>(seconds / av_q2d(_stream->time_base));
    Check(av_seek_frame(_container.get(), _stream->index, time, AVSEEK_FLAG_BACKWARD));
    // Drops frames and references from the old position, and lets a codec that has reached its end
    // take packets again. Decoding resumes at the key frame, so frames before `seconds` may come
    // first.
    if (_codec) avcodec_flush_buffers(_codec.get());
}

int StreamDecoder::Check(int result) const {
    if (result >= 0) return result;
    char reason[AV_ERROR_MAX_STRING_SIZE];
    Fail(std::string("it cannot be decoded: ") + av_make_error_string(reason, sizeof reason, result));
}

void StreamDecoder::Fail(std::string_view problem) const {
    throw DataError(_file->address, problem);
}

int StreamDecoder::ReadBytes(void* self, uint8_t* buffer, int size) {
    auto& decoder = *static_cast<StreamDecoder*>(self);
    // Must come before the copy: SeekBytes accepts offsets past the end, for which `copy` would
    // throw through FFmpeg's C code.
    if (decoder._offset >= decoder._file->bytes.size()) return AVERROR_EOF;
    const size_t count = decoder._file->bytes.copy(reinterpret_cast<char*>(buffer), size, decoder._offset);
    decoder._offset += count;
    return static_cast<int>(count);
}

int64_t StreamDecoder::SeekBytes(void* self, int64_t offset, int whence) {
    auto& decoder = *static_cast<StreamDecoder*>(self);
    // A question about the size, which must leave the offset alone. FFmpeg turns relative seeks
    // into absolute ones before calling, so SEEK_SET is enough.
    if (whence == AVSEEK_SIZE) return std::ssize(decoder._file->bytes);
    if (whence != SEEK_SET || offset < 0) return AVERROR(EINVAL);
    decoder._offset = offset;
    return offset;
}

void StreamDecoder::FreeInput(AVIOContext** input) {
    // Freeing the context does not free its buffer. FFmpeg may have replaced the one it was given,
    // so the pointer is taken from the context.
    av_freep(&(*input)->buffer);
    avio_context_free(input);
}

const AVStream* StreamDecoder::FindStream(AVMediaType type) const {
    for (const AVStream* stream : std::span(_container->streams, _container->nb_streams)) {
        if (stream->codecpar->codec_type == type) return stream;
    }
    return nullptr;
}

bool StreamDecoder::NextPacket() {
    do {
        av_packet_unref(_packet.get());
        const int result = av_read_frame(_container.get(), _packet.get());
        if (result == AVERROR_EOF) return false;
        Check(result);
    } while (_packet->stream_index != _stream->index);
    return true;
}

void StreamDecoder::OpenCodec() {
    const AVCodec* codec = ChooseCodec(*_stream);
    if (!codec) Fail("there is no decoder for it");
    decltype(_codec) context(avcodec_alloc_context3(codec));
    Check(avcodec_parameters_to_context(context.get(), _stream->codecpar));
    context->pkt_timebase = _stream->time_base;
    Check(avcodec_open2(context.get(), codec, nullptr));
    // Stored only once it is open: after a failure _codec stays null and NextFrame would try
    // again.
    _codec = std::move(context);
}

}  // namespace orvale
