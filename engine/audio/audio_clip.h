#pragma once

#include <memory>

#include "engine/assets/asset.h"

namespace orvale {

struct MediaFile;

/// A sound. It stays compressed in memory and is decoded only while it is heard, so loading one reads just its headers.
class AudioClip {
public:
    /// The first sound stream of the file.
    explicit AudioClip(std::shared_ptr<const MediaFile> file);

    static Asset<AudioClip> Load(const AssetFile& file);

    /// In seconds.
    float Length() const { return _length; }

    const std::shared_ptr<const MediaFile>& File() const { return _file; }

private:
    std::shared_ptr<const MediaFile> _file;
    float _length;
};

}  // namespace orvale
