#include "game/frontend/warning/pre_start_warning_music_elements.h"

#include "framework/media/audio/audio_manager.h"
#include "game/frontend/warning/pre_start_warning_clock.h"

namespace orvale {

Task<> PreStartWarningElementPlayBgm::PlayAsync() {
    _isComplete = true;
    if (IsPassedOver() || _soundData.accessKey.empty()) co_return;
    _playCtsHelper.Reset();
    const CancellationToken token = _playCtsHelper.Token();

    co_await PreStartWarningClock::Delay(_soundData.millisecond, token);
    const auto music = co_await AudioManager::Instance()->PlayAsync(AudioKind::Bgm, AudioLoadType::Key,
                                                                    _soundData.accessKey, _fadeInTime);
    // Music cannot be stopped while it fades in, so a skip during the fade takes effect here.
    if (token.IsCancelled()) co_return Stop(music);
    _currentBgmData = music;

    if (_survivalMillisecond <= 0) co_return;
    co_await PreStartWarningClock::Delay(_survivalMillisecond, token);
    Skip();
}

void PreStartWarningElementPlayBgm::Skip() {
    PreStartWarningElementBase::Skip();
    _playCtsHelper.Dispose();
    Stop(std::exchange(_currentBgmData, nullptr));
}

void PreStartWarningElementPlayBgm::Stop(const Ref<AudioData>& music) const {
    if (music && music->IsPlaying()) AudioManager::Instance()->StopAudioBgm(music, _fadeOutTime).Forget();
}

Task<> PreStartWarningElementStopBgm::PlayAsync() {
    _isComplete = true;
    if (IsPassedOver()) co_return;
    _playCtsHelper.Reset();
    co_await PreStartWarningClock::Delay(_millisecond, _playCtsHelper.Token());
    co_await AudioManager::Instance()->StopAudioCurrentBgm(_fadeOutTime);
}

void PreStartWarningElementStopBgm::Skip() {
    PreStartWarningElementBase::Skip();
    _playCtsHelper.Dispose();
    AudioManager::Instance()->StopAudioCurrentBgm(_fadeOutTime).Forget();
}

}  // namespace orvale
