#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"

namespace orvale {

/// A film in an MP4 or WebM file. It stays compressed in memory; loading one decodes nothing.
class VideoClip {
public:
    explicit VideoClip(std::shared_ptr<const MediaFile> file);

    static Asset<VideoClip> Load(const AssetFile& file);

    /// In seconds.
    double Length() const { return _length; }
    Vector2Int Size() const { return _size; }

    /// Null for a silent film.
    const Asset<AudioClip>& Sound() const { return _sound; }
    const std::shared_ptr<const MediaFile>& File() const { return _file; }

private:
    std::shared_ptr<const MediaFile> _file;
    double _length;
    Vector2Int _size;
    Asset<AudioClip> _sound;
};

}  // namespace orvale
