/*
 * Two independent sequences walk their sorted sounds, waiting for each delay on the real clock and
 * keeping the handles of what has started. Beside the occurrence sequence runs a second coroutine,
 * which resets the volumes of its playing sounds whenever the camera shows another location. Each
 * sequence has its own cancellation, so one can end while the other goes on.
 */
#include "game/anomaly/linked/linked_sounds.h"

#include "engine/base/stable_sort.h"
#include "engine/tasks/wait.h"
#include "framework/media/audio/audio_manager.h"
#include "game/anomaly/context/shift_time.h"

namespace orvale {

LinkedSounds::LinkedSounds(std::vector<AnomalyExternalSoundData> external, std::vector<AnomalySoundData> inside,
                           int locationIndex, Asset<SO_InGameAnomalySound> volumeTable)
    : _externalSounds(std::move(external)),
      _insideSounds(std::move(inside)),
      _locationIndex(locationIndex),
      _volumeTable(std::move(volumeTable)) {
    // The loops wait for one sound at a time, so an early sound behind a late one would be held
    // up. Equal delays keep the order given.
    StableSortBy(_externalSounds, &AnomalyExternalSoundData::millisecond);
    StableSortBy(_insideSounds, &AnomalySoundData::millisecond);
}

Task<> LinkedSounds::PlayOccurrenceExternalAnomalySE() {
    if (_externalSounds.empty()) co_return;
    // Must be set before the next call, as the following of the camera, `IsNear` and `VolumeOf`
    // all read it.
    _view = ICameraView::Main();
    UpdateOccurrenceExternalAnomalySE().Forget();

    const CancellationToken token = _external.cancellation.Token();
    const int64_t start = ShiftTime::RealNow();
    for (const AnomalyExternalSoundData& sound : _externalSounds) {
        co_await ShiftTime::WaitForReal(start + sound.millisecond, token);
        // A near sound waits until its own location is shown, and holds back those after it. With
        // a near sound at 1000 and another at 2000, a player who arrives at 5000 sets off the
        // first, and the second follows without a further delay.
        if (sound.isNear) co_await WaitUntil([this] { return IsNear(); }, token);
        if (const auto playing = co_await _external.Play(sound.audioData.accessKey)) {
            if (const auto volume = VolumeOf(sound)) AudioManager::Instance()->SetBaseVolumeMax(playing, *volume);
        }
        co_await NextFrame(token);
    }
}

Task<> LinkedSounds::UpdateOccurrenceExternalAnomalySE() {
    int followedLocation = 0;
    while (true) {
        co_await NextFrame(_external.cancellation.Token());
        // The location is not noted while nothing has started, so a change made before the first
        // sound is still acted on afterwards.
        if (_external.started.empty() || _view->LocationIndex() == followedLocation) continue;
        followedLocation = _view->LocationIndex();
        for (const Ref<AudioData>& sound : _external.started) {
            if (sound && sound->IsPlaying()) FollowCamera(sound);
        }
    }
}

void LinkedSounds::FollowCamera(const Ref<AudioData>& playing) const {
    const auto sound = std::ranges::find(_externalSounds, playing->accessKey,
                                         [](const auto& each) { return each.audioData.accessKey; });
    if (sound == _externalSounds.end() || (sound->soundVolumes.empty() && !_volumeTable)) return;
    // A near sound is muted rather than stopped when the camera leaves, so it can be heard again
    // on return. A location without a volume counts as 0 here, whereas at the start of a sound it
    // leaves the volume alone.
    const bool isOutOfEarshot = sound->isNear && !IsNear();
    AudioManager::Instance()->SetBaseVolumeMax(playing, isOutOfEarshot ? 0 : VolumeOf(*sound).value_or(0));
}

std::optional<float> LinkedSounds::VolumeOf(const AnomalyExternalSoundData& sound) const {
    const int shown = _view->LocationIndex();
    // The sound's own volumes take precedence; the table is asked only when it has none.
    if (sound.soundVolumes.empty() && _volumeTable) return _volumeTable->GetVolumeList(_locationIndex, shown);
    const auto entry = std::ranges::find(sound.soundVolumes, shown, &AnomalySoundVolume::locationId);
    return entry == sound.soundVolumes.end() ? std::nullopt : std::optional(entry->volume);
}

Task<> LinkedSounds::PlayViewStartAnomalySE() {
    const CancellationToken token = _inside.cancellation.Token();
    const int64_t start = ShiftTime::RealNow();
    for (const AnomalySoundData& sound : _insideSounds) {
        co_await ShiftTime::WaitForReal(start + sound.millisecond, token);
        const auto playing = co_await _inside.Play(sound.audioData.accessKey);
        if (playing && sound.soundVolume)
            AudioManager::Instance()->SetBaseVolumeMax(playing, sound.soundVolume->volume);
        co_await NextFrame(token);
    }
}

void LinkedSounds::StopSe() {
    if (!_external.started.empty()) _external.Stop();
    if (!_inside.started.empty()) _inside.Stop();
}

void LinkedSounds::Dispose() {
    _external.Stop();
    _inside.Stop();
}

Task<Ref<AudioData>> LinkedSounds::Sequence::Play(std::string accessKey) {
    if (accessKey.empty()) co_return nullptr;
    const auto sound = co_await AudioManager::Instance()->PlayAsync(AudioKind::Se, AudioLoadType::Key, accessKey);
    // Kept before the check for cancellation, so that the `Stop` below also silences a sound that
    // finished loading too late.
    if (sound) started.push_back(sound);
    if (!cancellation.IsCancelled()) co_return sound;
    Stop();
    co_return nullptr;
}

void LinkedSounds::Sequence::Stop() {
    // Cancelled first, so that a `Play` still loading finds it out when it resumes and stops its
    // own sound.
    cancellation.Cancel();
    // All plays of a sound share one handle, so one that was kept would go on to stop other anomalies' plays.
    for (const Ref<AudioData>& sound : std::exchange(started, {})) {
        const auto audio = AudioManager::Instance();
        if (audio && sound && sound->IsPlaying()) audio->StopAudio(sound);
    }
}

}  // namespace orvale
