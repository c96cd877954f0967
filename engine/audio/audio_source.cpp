/*
 * Runs a clip on a playhead and mirrors its state into a `Voice` while the output is heard. `Play`
 * subscribes `Tick`, which steers the voice and then advances the playhead; the playhead, not the
 * voice, decides when the sound ends.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_output.h"
#include "engine/maths/scalar.h"
#include "engine/scene/world.h"
#include "engine/time/phase.h"

namespace orvale {

void AudioSource::Play(double seconds) {
    Stop();
    if (!clip || !IsActiveAndEnabled()) return;
    _playingClip = clip;
    _playhead.MoveTo(std::max(seconds, 0.0));
    _playhead.Play();
    _tick = OnPhase(Phase::Media).Subscribe(this, &AudioSource::Tick);
}

void AudioSource::Stop() {
    if (const auto voice = std::exchange(_voice, nullptr)) voice->isStopped = true;
    _playingClip = nullptr;
    _playhead.Stop();
    _tick.Cancel();
}

void AudioSource::Pause() {
    _playhead.Pause();
}

void AudioSource::UnPause() {
    // A stopped playhead has no clip or tick behind it, so it must not be started here.
    if (IsPaused()) _playhead.Play();
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::Tick() {
    SteerVoice();
    if (_playhead.Advance(_playingClip->Length(), loop) && !loop) {
        // A sound card runs a little behind the clock, so the voice is left to ring out.
        _voice = nullptr;
        Stop();
    }
}

void AudioSource::SteerVoice() {
    AudioOutput& output = AudioOutput::Instance();
    if (!output.IsHeard()) return;

    const bool isNew = !_voice;
    // Made on the first tick that is heard, so if the output opens midway the voice joins at the
    // current position.
    if (isNew) _voice = std::make_shared<Voice>(_playingClip, _playhead.Seconds());
    const auto listener = FindComponent<AudioListener>();
    _voice->gain = Clamp01(volume) * outputGroup.gain * (listener ? listener->volume : 1);
    _voice->isLooping = loop;
    _voice->isPaused = IsPaused();
    // Handed over only once its fields are set, as the output's thread may read them straight
    // away.
    if (isNew) output.Start(_voice);
}

}  // namespace orvale
