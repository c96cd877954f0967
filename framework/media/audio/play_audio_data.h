#pragma once

#include <cstdint>
#include <string>

#include "engine/data/fields.h"

namespace orvale {

/// Each kind has its own catalogue, sources and volumes.
enum class AudioKind : int32_t { Bgm, Se, Jingle, Voice };
BOOST_DESCRIBE_ENUM(AudioKind, Bgm, Se, Jingle, Voice)

/// Whether an access key is only a name, or also the address of the clip.
enum class AudioLoadType : int32_t { Key, Address };
BOOST_DESCRIBE_ENUM(AudioLoadType, Key, Address)

/// The name of a configured sound, as widgets and components keep it: `{"accessKey": "CommonButton"}`.
struct PlayAudioData {
    AudioKind kind = AudioKind::Se;
    std::string subCategory;
    AudioLoadType loadType = AudioLoadType::Key;
    std::string accessKey;

    ORVALE_RECORD(PlayAudioData, kind, subCategory, loadType, accessKey)
};

}  // namespace orvale
