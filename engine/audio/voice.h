#pragma once

#include <atomic>

#include "engine/audio/audio_clip.h"

namespace orvale {

/// One sounding of a clip, as the main loop steers it and the output's thread reads it.
struct Voice {
    const Asset<AudioClip> clip;
    const double startSeconds;

    std::atomic<float> gain;
    std::atomic<bool> isLooping;
    std::atomic<bool> isPaused;
    std::atomic<bool> isStopped;
};

}  // namespace orvale
