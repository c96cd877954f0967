/*
 * Works out how long a clip lasts and finds the clip of a named state.
 */
#include "engine/animation/animation_clip.h"

namespace orvale {

float AnimationClip::Length() const {
    float lastKey = 0;
    for (const Track& track : tracks) lastKey = std::max(lastKey, track.Length());
    // A set length wins, even one shorter than the last key.
    return length.value_or(lastKey);
}

Asset<AnimationClip> AnimatorController::Find(const std::string& state) const {
    const auto entry = states.find(state);
    return entry == states.end() ? nullptr : entry->second;
}

}  // namespace orvale
