/*
 * Reads a film's size, length and whether it has sound through a decoder that lasts only for the
 * constructor; the clip and its sound then share the one file.
 */
#include "engine/video/video_clip.h"

#include "engine/decoding/private/stream_decoder.h"

namespace orvale {

VideoClip::VideoClip(std::shared_ptr<const MediaFile> file) : _file(std::move(file)) {
    StreamDecoder decoder(_file, AVMEDIA_TYPE_VIDEO);
    _size = {decoder.Parameters().width, decoder.Parameters().height};
    _length = decoder.Measure();
    if (decoder.HasStream(AVMEDIA_TYPE_AUDIO)) _sound = MakeAsset<AudioClip>(_file);
}

Asset<VideoClip> VideoClip::Load(const AssetFile& file) {
    return MakeAsset<VideoClip>(std::make_shared<MediaFile>(file.address, file.Bytes()));
}

}  // namespace orvale
