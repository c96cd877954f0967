#pragma once

#include <memory>
#include <string>
#include <string_view>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace orvale {

/// A sound or film file, still compressed.
struct MediaFile {
    std::string address;
    std::string bytes;
};

template <auto Free>
struct FfmpegDeleter {
    void operator()(auto* object) const { Free(&object); }
};

/// Owns an FFmpeg object whose `Free` takes the address of the pointer.
template <class T, void (*Free)(T**)>
using FfmpegPointer = std::unique_ptr<T, FfmpegDeleter<Free>>;

/// Reads the frames of the first sound or picture stream of a file. Failures are `DataError`s that name the file.
/// It belongs to one thread at a time.
class StreamDecoder {
public:
    /// Reads only the headers; the codec is opened for the first frame.
    StreamDecoder(std::shared_ptr<const MediaFile> file, AVMediaType type);
    StreamDecoder(const StreamDecoder&) = delete;

    bool HasStream(AVMediaType type) const { return FindStream(type) != nullptr; }
    const AVCodecParameters& Parameters() const { return *_stream->codecpar; }

    /// The stream's length in seconds, found without decoding; fails for a file that was cut short.
    /// It uses the decoder up.
    double Measure();

    /// Valid until the next call; null at the end.
    const AVFrame* NextFrame();
    double TimeOf(const AVFrame& frame) const;

    /// Goes to the last key frame at or before `seconds`.
    void Seek(double seconds);

    /// Fails when `result` is one of FFmpeg's error codes.
    int Check(int result) const;
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    static int ReadBytes(void* self, uint8_t* buffer, int size);
    static int64_t SeekBytes(void* self, int64_t offset, int whence);
    static void FreeInput(AVIOContext** input);

    const AVStream* FindStream(AVMediaType type) const;
    bool NextPacket();
    void OpenCodec();

    std::shared_ptr<const MediaFile> _file;
    size_t _offset = 0;
    FfmpegPointer<AVIOContext, FreeInput> _input;
    FfmpegPointer<AVFormatContext, avformat_close_input> _container;
    const AVStream* _stream = nullptr;
    FfmpegPointer<AVCodecContext, avcodec_free_context> _codec;
    FfmpegPointer<AVPacket, av_packet_free> _packet{av_packet_alloc()};
    FfmpegPointer<AVFrame, av_frame_free> _frame{av_frame_alloc()};
};

}  // namespace orvale
