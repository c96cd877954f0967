/*
 * Loads a sound's clip and counts how often the sound is heard. `PlayCountAsync` runs beside the
 * plays and follows the playing and paused flags on the shared record. Its wait hangs on the token
 * that `Reset` cancels.
 */
#include "framework/media/audio/audio_data.h"

#include "engine/tasks/wait.h"
#include "engine/time/time.h"
#include "framework/core/assets/addressable_manager.h"
#include "framework/core/log/custom_logger.h"

namespace orvale {

Task<> AudioData::Initialize(orvale::AudioKind audioKind) {
    Reset();
    _audioKind = audioKind;
    _initialVolume = volume;
    if (!clip && loadType == AudioLoadType::Key) {
        CustomLogger::Info("FrameworkInfo", "AudioData", accessKey + ": AudioClip not found.");
        co_return;
    }
    if (!clip) clip = co_await AddressableManager::Instance().LoadAssetAsync<AudioClip>(accessKey);
    _isInitialize = true;
}

Task<> AudioData::PlayCountAsync() {
    AddPlayCount();
    // One loop measures for all plays of the sound, so a further start only adds its one.
    if (!isLoop || _isMeasuringPlayCount) co_return;
    if (!clip) {
        CustomLogger::Warning("FrameworkWarning", "AudioManager",
                              "Clipがnullのため再生回数計測をスキップします: accessKey: " + accessKey);
        co_return;
    }

    _isMeasuringPlayCount = true;
    const float length = clip->Length();
    const CancellationToken token = Token();
    for (float elapsed = 0; _isPlaying; co_await NextFrame(token)) {
        // `continue` still awaits the next frame, so a pause holds the time without spinning.
        if (_isPause) continue;
        elapsed += Time::DeltaTime();
        if (elapsed >= length) {
            AddPlayCount();
            // The overshoot carries on: 2.03 s into a 2 s clip counts one loop and leaves 0.03 s.
            elapsed -= length;
        }
    }
    _isMeasuringPlayCount = false;
    ResetPlayCount();
}

void AudioData::Reset() {
    ResetPlayCount();
    _isPlaying = _isPause = _isMeasuringPlayCount = false;
    _ctsHelper.Reset();
}

void AudioData::Dispose() {
    Reset();
    _ctsHelper.Dispose();
}

}  // namespace orvale
