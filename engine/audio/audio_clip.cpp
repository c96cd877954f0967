/*
 * Measures a sound once, when its clip is made, and keeps the file for later decoding.
 */
#include "engine/audio/audio_clip.h"

#include "engine/decoding/private/stream_decoder.h"

namespace orvale {

AudioClip::AudioClip(std::shared_ptr<const MediaFile> file) : _file(std::move(file)) {
    StreamDecoder decoder(_file, AVMEDIA_TYPE_AUDIO);
    _length = static_cast<float>(decoder.Measure());
    // Written so that NaN fails too; `Playhead::Advance` divides by this length when it loops.
    if (!(_length > 0)) decoder.Fail("the sound is empty");
}

Asset<AudioClip> AudioClip::Load(const AssetFile& file) {
    return MakeAsset<AudioClip>(std::make_shared<MediaFile>(file.address, file.Bytes()));
}

}  // namespace orvale
