#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "framework/media/audio/play_audio_data.h"

namespace orvale {

struct AudioVolume {
    float min = 0;

    /// The sound's base volume.
    float max = 1;

    /// Whether simultaneous plays are held together under `totalMax` times the volume of their sub-category.
    bool isAdjust = false;
    float totalMax = 1;

    ORVALE_RECORD(AudioVolume, min, max, isAdjust, totalMax)
};

/// One sound as the settings describe it.
struct AudioConfig {
    /// For whoever edits the settings.
    std::string label;

    /// Its volume group within its kind.
    std::string subCategory;
    AudioLoadType loadType = AudioLoadType::Key;
    std::string accessKey;
    AudioVolume volume;
    Asset<AudioClip> clip;
    bool isLoop = false;

    ORVALE_RECORD(AudioConfig, label, subCategory, loadType, accessKey, volume, clip, isLoop)
};

struct AudioMixerInfo {
    std::string groupName = "Master";
    Asset<AudioMixer> audioMixer;

    ORVALE_RECORD(AudioMixerInfo, groupName, audioMixer)
};

/// The game's sounds, and how many of each kind can be heard at once.
struct SO_AudioSettings {
    struct OfKind {
        const std::vector<std::string>& subCategories;
        const std::vector<AudioConfig>& list;
        int audioSourcePoolSize;
        const AudioMixerInfo& audioMixerInfo;
    };

    /// Throws for a value that is no kind.
    OfKind Of(AudioKind kind) const;

    std::vector<std::string> bgmSubCategorys, seSubCategorys, jingleSubCategorys, voiceSubCategorys;
    std::vector<AudioConfig> bgmList, seList, jingleList, voiceList;
    int bgmAudioSourcePoolSize = 1;
    int seAudioSourcePoolSize = 30;
    int jingleAudioSourcePoolSize = 5;
    int voiceAudioSourcePoolSize = 5;
    AudioMixerInfo bgmAudioMixerInfo, seAudioMixerInfo, jingleAudioMixerInfo, voiceAudioMixerInfo;

    ORVALE_RECORD(SO_AudioSettings, bgmSubCategorys, seSubCategorys, jingleSubCategorys, voiceSubCategorys, bgmList,
                  seList, jingleList, voiceList, bgmAudioSourcePoolSize, seAudioSourcePoolSize,
                  jingleAudioSourcePoolSize, voiceAudioSourcePoolSize, bgmAudioMixerInfo, seAudioMixerInfo,
                  jingleAudioMixerInfo, voiceAudioMixerInfo)
};

}  // namespace orvale
