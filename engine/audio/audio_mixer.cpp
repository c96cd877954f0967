/*
 * Finds mixer groups by part of their path, with the volumes of their parents multiplied in.
 */
#include "engine/audio/audio_mixer.h"

namespace orvale {

std::vector<AudioMixerGroup> AudioMixer::FindMatchingGroups(std::string_view name) const {
    std::vector<AudioMixerGroup> found;
    for (auto [path, gain] : groups) {
        if (path.find(name) == path.npos) continue;
        for (const auto& [other, volume] : groups) {
            // The slash keeps "Master" from scaling "Master2"; Master at 0.5 and Master/Music at
            // 0.8 give 0.4.
            if (path.starts_with(other + '/')) gain *= volume;
        }
        found.push_back({path, gain});
    }
    return found;
}

}  // namespace orvale
