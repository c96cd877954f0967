/*
 * Starts sounds, either in one go or in two steps with a preparation between. The public calls
 * wait for set-up, find the sound and hand it to `PlayAudio` or `PrepareAudio`, which take a
 * source from the channel of its kind. `PlayAudio` lists the play only after its fade-in, whereas
 * `PrepareAudio` lists it at once, because `PlayPreparedAsync` has to find it there. Both ways
 * start the source through `StartSource` and end in `MarkStarted`.
 */
#include <fmt/format.h>

#include "framework/media/audio/audio_channel.h"
#include "framework/media/audio/audio_manager.h"

namespace orvale {

Task<Ref<AudioData>> AudioManager::Require(AudioKind kind, AudioLoadType loadType, std::string accessKey) {
    const Sound sound = co_await GetAudioData(kind, loadType, accessKey);
    // Without settings no sound can be found, so a warning for each call would say nothing new.
    if (!sound && _audioSettings) {
        Warn(fmt::format("AudioDataが見つかりません: kind: {}, loadType: {}, accessKey: {}", EnumName(kind),
                         EnumName(loadType), accessKey));
    }
    co_return sound;
}

Task<Ref<AudioData>> AudioManager::Require(AudioKind kind, std::string tag) {
    const Sound sound = co_await GetAudioData(kind, tag);
    if (!sound && _audioSettings)
        Warn(fmt::format("AudioDataが見つかりません: kind: {}, tag: {}", EnumName(kind), tag));
    co_return sound;
}

Task<Ref<AudioData>> AudioManager::PlayAsync(AudioKind kind, AudioLoadType loadType, std::string accessKey,
                                             float bgmFadeDuration) {
    co_return co_await PlayAudio(co_await Require(kind, loadType, accessKey), bgmFadeDuration);
}

Task<Ref<AudioData>> AudioManager::PlayAsync(AudioKind kind, std::string tag, float bgmFadeDuration) {
    co_return co_await PlayAudio(co_await Require(kind, tag), bgmFadeDuration);
}

Task<Ref<AudioData>> AudioManager::PlayAsync(PlayAudioData audioData, float bgmFadeDuration) {
    return PlayAsync(audioData.kind, audioData.loadType, std::move(audioData.accessKey), bgmFadeDuration);
}

Task<Ref<AudioData>> AudioManager::PlayAsync(Sound audioData, float bgmFadeDuration) {
    co_await WaitForSetup();
    co_return co_await PlayAudio(audioData, bgmFadeDuration);
}

Task<Ref<AudioData>> AudioManager::PrepareAsync(AudioKind kind, AudioLoadType loadType, std::string accessKey) {
    co_return PrepareAudio(co_await Require(kind, loadType, accessKey));
}

Task<Ref<AudioData>> AudioManager::PrepareAsync(AudioKind kind, std::string tag) {
    co_return PrepareAudio(co_await Require(kind, tag));
}

Task<bool> AudioManager::PlayPreparedAsync(Sound audioData, float bgmFadeDuration) {
    constexpr std::string_view NotPrepared = "準備中のAudioDataが見つかりません";
    co_await WaitForSetup();
    if (!_audioSettings || !audioData) {
        Warn(NotPrepared);
        co_return false;
    }
    const AudioKind kind = audioData->AudioKind();
    if (!ChannelOf(kind)) {
        Warn(fmt::format("{}: kind: {}", NotPrepared, EnumName(kind)));
        co_return false;
    }
    const AudioPlayPtr play = ChannelOf(kind)->Find([&](const AudioPlay& play) {
        // Tells a play that waits for its start from one already running on the same sound.
        return play.sound.get() == audioData.Get() && !play.source->IsPlaying() && play.source->clip;
    });
    if (!play) {
        Warn(fmt::format("{}: kind: {}, tag: {}", NotPrepared, EnumName(kind), audioData->Tag()));
        co_return false;
    }

    co_await StartSource(play, bgmFadeDuration);
    // A stop during the fade-in may have taken the source back; such a play must not count as
    // started.
    if (play->source) ChannelOf(kind)->MarkStarted(play);
    co_return true;
}

Task<Ref<AudioData>> AudioManager::PlayAudio(Sound sound, float bgmFadeDuration) {
    AudioChannel* channel = sound ? ChannelOf(sound->AudioKind()) : nullptr;
    if (!channel) co_return nullptr;
    const bool isMusic = sound->AudioKind() == AudioKind::Bgm;
    // Drops an earlier `SetBaseVolumeMax`. `PlayPreparedAsync` leaves the volume alone, so one set
    // after the preparation holds.
    sound->ResetVolume();
    // Not awaited, so the old music fades out while the new one fades in. The old one is picked
    // here, before the new play can be listed as current.
    if (isMusic) StopAudioCurrentBgm(bgmFadeDuration).Forget();

    const AudioPlayPtr play = channel->Take(sound);
    if (!play) co_return nullptr;
    co_await StartSource(play, bgmFadeDuration);
    // Destruction during the fade clears the settings and the channels, so `channel` may no longer
    // be used.
    if (!_audioSettings) co_return nullptr;

    channel->List(play);
    channel->MarkStarted(play);
    if (!isMusic) channel->AdjustVolume([this](const AudioData& other) { return _volumes.GroupOf(other).Current(); });
    co_return sound;
}

Ref<AudioData> AudioManager::PrepareAudio(const Sound& sound) {
    AudioChannel* channel = sound ? ChannelOf(sound->AudioKind()) : nullptr;
    if (!channel) return nullptr;
    sound->ResetVolume();
    const AudioPlayPtr play = channel->Take(sound);
    if (!play) return nullptr;
    channel->List(play);
    return sound;
}

Task<> AudioManager::StartSource(PlayPtr play, float bgmFadeDuration) {
    // Lets `StopAudio` rank a listed play as fading in for as long as the fade lasts.
    play->stage = AudioPlay::Stage::FadingIn;
    play->source->Play();
    const bool isMusic = play->sound->AudioKind() == AudioKind::Bgm;
    // Asked for 0.5 s, music takes 0.5 s to reach its volume and any other kind takes 0.
    return play->Fade(0, _volumes.Effective(*play->sound), isMusic ? bgmFadeDuration : 0);
}

}  // namespace orvale
