/*
 * Plays the three layers of a site's ambience: a room tone, a sound tied to the watched camera,
 * and passing sounds drawn at random one at a time. SetupAsync starts the passing sounds on their
 * own loop and then loads the settings; from then on UpdateAsync follows the camera and adjusts
 * the volumes. Waits can be overtaken by a camera change or by Dispose, so a sound is checked
 * against a token or _isDisposed once its wait is over.
 */
#include "game/ingame/ambience/in_game_ambience_sound_controller.h"

#include <algorithm>

#include "engine/tasks/wait.h"
#include "framework/core/assets/addressable_manager.h"
#include "framework/media/audio/audio_manager.h"
#include "game/anomaly/context/shift_time.h"
#include "game/anomaly/tables/in_game_master_manager.h"
#include "game/common/game_log.h"
#include "game/common/weighted_pick.h"

namespace orvale {

namespace {

constexpr GameLog Logger{"InGameAmbienceSoundController"};

/// Null for an unknown key, and when the sound is no longer wanted by the time it is ready.
Task<Ref<AudioData>> Prepare(std::string accessKey, CancellationToken token) {
    const auto sound = co_await AudioManager::Instance()->PrepareAsync(AudioKind::Se, AudioLoadType::Key, accessKey);
    if (!token.IsCancelled()) co_return sound;
    AudioManager::Instance()->StopAudio(sound);
    co_return nullptr;
}

/// False when the sound is no longer wanted by the time it starts, and has been stopped again.
Task<bool> Start(Ref<AudioData> sound, CancellationToken token) {
    co_await AudioManager::Instance()->PlayPreparedAsync(sound);
    if (token.IsCancelled()) AudioManager::Instance()->StopAudio(sound);
    co_return !token.IsCancelled();
}

}  // namespace

Task<> InGameAmbienceSoundController::SetupAsync(std::string stageName, int64_t seStartAt, int64_t seEndAt,
                                                 Ref<ICameraView> cameraViewController) {
    _stageAmbienceSoundListMaster = InGameMasterManager::Instance().StageAmbienceSoundListMaster;
    if (!_stageAmbienceSoundListMaster) co_return Logger.Error("マスターの初期化前です");

    _cameraViewController = cameraViewController;
    // Forgotten so that the first FollowCamera applies the volume and the location sound even if
    // the camera has not moved since an earlier set-up.
    _followedLocationIndex.reset();
    _seCooldownMap.clear();
    _isDisposed = false;
    _seUpdateCtsHelper.Reset();
    // On a first set-up this loop may play before the settings below have loaded; until then
    // ApplySeVolume uses the sound's own volume.
    PlayPassingSoundsAsync(static_cast<int>(seStartAt), static_cast<int>(seEndAt), _seUpdateCtsHelper.Token()).Forget();

    AddressableManager& assets = AddressableManager::Instance();
    const std::string bgmAddress = fmt::format("{}/{}.asset", InGameAmbienceSoundBgmAddress, stageName);
    // Both settings load side by side.
    auto passingSounds = assets.LoadAssetAsync<SO_InGameAmbienceSoundSe>(
        fmt::format("{}/{}.asset", InGameAmbienceSoundSeAddress, stageName));
    _ambienceSoundBgm = co_await assets.LoadAssetAsync<SO_InGameAmbienceSoundBgm>(bgmAddress);
    if (!_ambienceSoundBgm) throw DataError(bgmAddress, "the room tone could not be loaded");
    _ambienceSoundSe = co_await passingSounds;

    _playBgmAudioData =
        co_await AudioManager::Instance()->PlayAsync(AudioKind::Bgm, AudioLoadType::Key, _ambienceSoundBgm->accessKey);
    // Dispose may have run during the wait, when _playBgmAudioData was not yet set and could not
    // be stopped, so the tone is stopped here.
    if (_isDisposed) co_return StopAmbienceSound();
    FollowCamera();
}

Task<> InGameAmbienceSoundController::UpdateAsync(float /*deltaTime*/) {
    if (_isDisposed || !_cameraViewController) return {};
    FollowCamera();
    // Repeated on each update so that a sound already playing changes volume when the camera moves
    // to the other side of the walls.
    if (!_isMuteSe && _playSeAudioData && _playSeAudioData->IsPlaying()) ApplySeVolume();
    return {};
}

void InGameAmbienceSoundController::Dispose() {
    _isDisposed = true;
    // Cancelled before the sounds are stopped, so that one still being prepared is dropped by its
    // token instead of playing on after the stop.
    CancelWaits();
    StopAmbienceSound();
}

void InGameAmbienceSoundController::CancelWaits() {
    _seUpdateCtsHelper.Dispose();
    _locationSoundCtsHelper.Dispose();
}

// Films lift their mutes as they are destroyed, which on quitting is after the sound player has gone.
void InGameAmbienceSoundController::SetMuteBgm(bool isMute) {
    _isMuteBgm = isMute;
    if (_playBgmAudioData && AudioManager::Instance()) ApplyBgmVolume();
}

void InGameAmbienceSoundController::SetMuteSe(bool isMute) {
    _isMuteSe = isMute;
    if (!_playSeAudioData || !AudioManager::Instance()) return;
    AudioManager::Instance()->SetBaseVolumeMax(_playSeAudioData, isMute ? 0 : _playSeAudioData->volume.totalMax);
}

void InGameAmbienceSoundController::StopAmbienceSound() {
    const auto audio = AudioManager::Instance();
    if (!audio) return;
    audio->StopAudio(std::exchange(_playSeAudioData, nullptr));
    audio->StopAudio(std::exchange(_playLocationAudioData, nullptr));
    audio->StopAudioBgm(std::exchange(_playBgmAudioData, nullptr), 0).Forget();
}

void InGameAmbienceSoundController::FollowCamera() {
    const int locationIndex = _cameraViewController->LocationIndex();
    // Returning before the index is stored means that a tone not yet ready is tried again on the
    // next update.
    if (!_playBgmAudioData || _followedLocationIndex == locationIndex) return;
    _followedLocationIndex = locationIndex;
    ApplyBgmVolume();
    SwitchLocationSoundAsync(locationIndex).Forget();
}

void InGameAmbienceSoundController::ApplyBgmVolume() const {
    const int locationIndex = _cameraViewController->LocationIndex();
    const std::vector<float>& volumes = _ambienceSoundBgm->volumes;
    // Cameras count from 1, so location 3 reads volumes[2]. With four volumes, 0 and 5 are both
    // unlisted and fall back to the tone's initial volume.
    const bool isListed = locationIndex >= 1 && locationIndex <= std::ssize(volumes);
    if (!isListed) Logger.Error("The room tone has no volume for location {}.", locationIndex);

    const float audible = isListed ? volumes[locationIndex - 1] : _playBgmAudioData->InitialVolume().max;
    AudioManager::Instance()->SetBaseVolumeMax(_playBgmAudioData, _isMuteBgm ? 0 : audible);
}

Task<> InGameAmbienceSoundController::SwitchLocationSoundAsync(int locationIndex) {
    // Going from camera 2 to 3 while the sound of 2 is loading cancels its token, and the earlier
    // call then stops its own sound.
    _locationSoundCtsHelper.Reset();
    const CancellationToken token = _locationSoundCtsHelper.Token();
    AudioManager::Instance()->StopAudio(std::exchange(_playLocationAudioData, nullptr));

    const std::vector<LocationSoundData>& sounds = _ambienceSoundBgm->locationSoundDatas;
    const auto entry = std::ranges::find(sounds, locationIndex, &LocationSoundData::locationId);
    if (entry == sounds.end()) co_return;
    const float volume = entry->volume;
    const Ref<AudioData> sound = co_await Prepare(entry->accessKey, token);
    if (!sound) co_return;

    AudioManager::Instance()->SetBaseVolumeMax(sound, volume);
    if (co_await Start(sound, token)) _playLocationAudioData = sound;
}

Task<> InGameAmbienceSoundController::PlayPassingSoundsAsync(int seStartAt, int seEndAt, CancellationToken token) {
    while (true) {
        // The bounds are in milliseconds and Delay takes seconds: a draw of 2500 waits 2.5. The
        // loop has no exit of its own and ends when the token cancels a wait.
        co_await Delay(static_cast<float>(Random::Range(seStartAt, seEndAt)) / 1000, token);
        const std::optional<Row> row = _isMuteSe ? std::nullopt : DrawPassingSound();
        if (!row) continue;

        co_await PlaySeAsync(row->SoundKey, token);
        co_await WaitWhile([this] { return _playSeAudioData && _playSeAudioData->IsPlaying(); }, token);
        _playSeAudioData = nullptr;
    }
}

auto InGameAmbienceSoundController::DrawPassingSound() -> std::optional<Row> {
    const auto* common = _stageAmbienceSoundListMaster->GetSeByLocationId(CommonSeLocationId);
    if (!common) return std::nullopt;
    std::vector<Row> candidates = *common;
    // The table's locations start at 0 where cameras start at 1, so camera 1 adds the rows of
    // location 0.
    if (const auto* own =
            _stageAmbienceSoundListMaster->GetSeByLocationId(_cameraViewController->LocationIndex() - 1)) {
        candidates.insert(candidates.end(), own->begin(), own->end());
    }

    const int now = ShiftTime::RealNow();
    // A key seen for the first time is created with 0, so the sound is free at once. LocationId is
    // part of the key, so one sound listed both as common and for the camera rests separately.
    const auto restsUntil = [this](const Row& row) -> int64_t& {
        return _seCooldownMap[{row.SoundKey, row.LocationId}];
    };
    std::erase_if(candidates, [&](const Row& row) { return restsUntil(row) > now; });
    if (candidates.empty()) return std::nullopt;

    const Row& drawn = candidates[PickByWeight(candidates, &Row::Weight).value_or(0)];
    // An interval of 60 drawn at time 100 keeps the row out until 160, when it can be drawn again.
    restsUntil(drawn) = now + drawn.Interval;
    return drawn;
}

Task<> InGameAmbienceSoundController::PlaySeAsync(std::string soundKey, CancellationToken token) {
    const Ref<AudioData> sound = co_await Prepare(std::move(soundKey), token);
    if (!sound) co_return;
    // Kept before it starts, so that ApplySeVolume can set its volume, or silence it if muted
    // meanwhile, before anything is heard.
    _playSeAudioData = sound;
    ApplySeVolume();
    co_await Start(sound, token);
}

void InGameAmbienceSoundController::ApplySeVolume() const {
    const int locationIndex = _cameraViewController->LocationIndex();
    const float audible = _ambienceSoundSe ? _ambienceSoundSe->GetCorrectedVolume(locationIndex, _playSeAudioData)
                                           : _playSeAudioData->InitialVolume().max;
    AudioManager::Instance()->SetBaseVolumeMax(_playSeAudioData, _isMuteSe ? 0 : audible);
}

}  // namespace orvale
