#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/playhead.h"
#include "engine/scene/component.h"

namespace orvale {

struct Voice;

/// Plays one clip at a time, while it is active and enabled. Changes to the volume, the loop switch and the group are
/// heard from the end of the frame; a new clip is taken up by the next `Play`.
class AudioSource : public Component {
public:
    /// From the start, or from `seconds` in. Without a clip it only stops.
    void Play(double seconds = 0);
    void Stop();
    void Pause();
    void UnPause();

    bool IsPlaying() const { return _playhead.GetState() == Playhead::State::Playing; }
    bool IsPaused() const { return _playhead.GetState() == Playhead::State::Paused; }

    /// Seconds into the clip; 0 once it has ended or been stopped.
    float Time() const { return static_cast<float>(_playhead.Seconds()); }

    Asset<AudioClip> clip;

    /// Heard as if held within 0 and 1.
    float volume = 1;
    bool loop = false;

    /// Plays whenever it becomes active.
    bool playOnAwake = false;
    AudioMixerGroup outputGroup;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    void Tick();
    void SteerVoice();

    Asset<AudioClip> _playingClip;
    Playhead _playhead;

    /// Only while the output is heard.
    std::shared_ptr<Voice> _voice;
    ScopedSubscription _tick;

    ORVALE_FIELDS(AudioSource, Component, clip, volume, loop, playOnAwake)
};

}  // namespace orvale
