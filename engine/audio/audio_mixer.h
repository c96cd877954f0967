#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/data/fields.h"

namespace orvale {

/// Where a source sends its sound. The default one is the output itself.
struct AudioMixerGroup {
    std::string path;

    /// Its own volume times those of the groups above it.
    float gain = 1;
};

/// A tree of groups with a volume each: `{"groups": {"Master": 1, "Master/Music": 0.8}}`.
struct AudioMixer {
    OrderedMap<std::string, float> groups;

    /// The groups whose path holds `name`, in the order they are written.
    std::vector<AudioMixerGroup> FindMatchingGroups(std::string_view name) const;

    ORVALE_RECORD(AudioMixer, groups)
};

}  // namespace orvale
