#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/core/collections/fixed_queue.h"
#include "framework/media/audio/audio_play.h"

namespace orvale {

/// The sources of one kind of sound. Each is either idle in the pool or held by exactly one play.
class AudioChannel final : public Object {
public:
    using Filter = std::function<bool(const AudioPlay&)>;

    /// Makes every source that the kind will ever have, on `holder`.
    AudioChannel(const Ref<SceneObject>& holder, int poolSize, const AudioMixerInfo& mixerInfo);

    int IdleCount() const { return _pool.Count(); }

    /// Among the listed plays, oldest first.
    std::vector<AudioPlayPtr> FindAll(const Filter& filter) const;
    AudioPlayPtr Find(const Filter& filter) const;

    /// A silent, unlisted play on an idle source, or else on that of the listed play that has got least far.
    /// Null when there is neither.
    AudioPlayPtr Take(const Ref<AudioData>& sound);

    /// Also gives the sound a new tag.
    void List(const AudioPlayPtr& play);

    /// Counts a play whose source is running as started. Music then keeps the source until it is stopped; any other
    /// sound gives it back once it has fallen silent.
    void MarkStarted(const AudioPlayPtr& play);

    /// Scales the plays of each access key that asks for it, so that together they stay under its ceiling.
    void AdjustVolume(const std::function<float(const AudioData&)>& groupVolume);

    /// The source of a started sound effect, jingle or voice comes back in the next frame; any other at once.
    void StopOneAudio(const AudioPlayPtr& play);

    /// The same after a fade to silence.
    Task<> FadeOut(AudioPlayPtr play, float duration);

private:
    Task<> ReturnToPoolAfterPlay(AudioPlayPtr play);
    Ref<AudioSource> Release(AudioPlayPtr play);
    void RefreshFlags(AudioData& sound) const;

    FixedQueue<Ref<AudioSource>> _pool;
    std::vector<AudioPlayPtr> _plays;
};

}  // namespace orvale
