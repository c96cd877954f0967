#pragma once

#include <string>
#include <utility>

#include "engine/base/ordered_map.h"
#include "framework/media/audio/audio_data.h"

namespace orvale {

/// One volume that the player sets, with the preview that stands in for it while a slider is being tried.
struct VolumeSetting {
    static constexpr float Default = 0.5f;
    static constexpr float NoPreview = -1;

    float saved = Default;
    float preview = NoPreview;

    bool IsPreview() const { return preview >= 0; }
    float Current() const { return IsPreview() ? preview : saved; }
};

/// The master volume and those of each kind's sub-categories.
struct VolumeTable {
    using Group = std::pair<AudioKind, std::string>;

    VolumeSetting master;
    OrderedMap<Group, VolumeSetting> groups;

    /// A sound whose sub-category has no volume follows its kind's own.
    VolumeSetting GroupOf(const AudioData& sound) const;

    /// What a source of the sound plays at.
    float Effective(const AudioData& sound) const {
        return sound.volume.max * GroupOf(sound).Current() * master.Current();
    }
};

}  // namespace orvale
