#pragma once

#include <memory>
#include <string>

#include "engine/tasks/task.h"
#include "framework/core/state/cts_helper.h"
#include "framework/media/audio/audio_settings.h"

namespace orvale {

/// The live record of one configured sound, and the handle that playing it gives. All plays of a sound share it.
class AudioData final : public Object, public AudioConfig {
public:
    explicit AudioData(const AudioConfig& config, orvale::AudioKind kind = {})
        : AudioConfig(config), _initialVolume(config.volume), _audioKind(kind) {}

    /// The same sound, never yet played.
    std::shared_ptr<AudioData> Clone() const { return std::make_shared<AudioData>(*this, _audioKind); }

    /// Loads the clip of an `Address` sound that has none. The sound keeps it for the rest of the run, even once the
    /// asset manager's normal cache has let it go.
    Task<> Initialize(orvale::AudioKind audioKind);
    bool IsInitialize() const { return _isInitialize; }

    orvale::AudioKind AudioKind() const { return _audioKind; }
    bool IsLoop() const { return isLoop; }
    const Asset<AudioClip>& Clip() const { return clip; }

    /// New with every play or preparation; empty before the first.
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }

    /// A paused sound still counts as playing.
    bool IsPlaying() const { return _isPlaying; }
    bool IsPause() const { return _isPause; }
    bool IsStopped() const { return !_isPlaying && !_isPause; }
    void SetPlaying(bool isPlaying) { _isPlaying = isPlaying; }
    void SetPause(bool isPause) { _isPause = isPause; }

    const AudioVolume& InitialVolume() const { return _initialVolume; }
    void ResetVolume() { volume = _initialVolume; }

    /// The starts and completed loops since the sound was last silent.
    int PlayCount() const { return _playCount; }
    bool IsMeasuringPlayCount() const { return _isMeasuringPlayCount; }
    void AddPlayCount() { ++_playCount; }
    void ResetPlayCount() { _playCount = 0; }

    /// Counts a start and then, for a looping sound, each loop in scaled time.
    Task<> PlayCountAsync();

    /// For the waits that belong to the sound: its fades and its counting.
    CancellationToken Token() const { return _ctsHelper.Token(); }

    /// Clears the flags and the count, and cancels the sound's waits.
    void Reset();

    /// The same for good.
    void Dispose();

private:
    AudioVolume _initialVolume;
    orvale::AudioKind _audioKind;
    std::string _tag;
    int _playCount = 0;
    bool _isInitialize = false;
    bool _isMeasuringPlayCount = false;
    bool _isPlaying = false;
    bool _isPause = false;
    CtsHelper _ctsHelper;
};

}  // namespace orvale
