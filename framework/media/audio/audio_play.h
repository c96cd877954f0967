#pragma once

#include <memory>

#include "engine/audio/audio_source.h"
#include "framework/media/audio/audio_data.h"

namespace orvale {

/// One use of a pooled source for a sound. It loses `source` when that is given back or taken over, so that nothing
/// still under way for this play can touch the next one's.
struct AudioPlay final : Object {
    enum class Stage { Prepared, FadingIn, Started, Stopped };

    AudioPlay(const Ref<AudioData>& sound, Ref<AudioSource> source);

    /// Moves the volume evenly in scaled time. Resetting the sound makes it jump to the end.
    Task<> Fade(float from, float to, float duration);

    /// These act only on a source that is playing, and one that is paused; they give whether they did.
    bool Pause();
    bool Resume();

    const std::shared_ptr<AudioData> sound;
    Ref<AudioSource> source;
    Stage stage = Stage::Prepared;
};

using AudioPlayPtr = std::shared_ptr<AudioPlay>;

}  // namespace orvale
