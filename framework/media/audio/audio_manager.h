#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tasks/one_at_a_time.h"
#include "framework/media/audio/audio_data.h"
#include "framework/media/audio/volume_table.h"

namespace orvale {

class AudioChannel;
struct AudioPlay;

/// The sound player: plays the sounds that the settings name on pooled sources, at the player's volumes.
///
/// The operations that give a task and are named `...Async`, the lookups and the volume setters first wait for `Setup`,
/// and always for at least a frame. A sound that is null is ignored. Fades are for music only and count scaled time.
class AudioManager final : public Component {
public:
    using Sound = Ref<AudioData>;

    static constexpr const char* AudioSettingsPath = "AudioSettings";
    static constexpr const char* MasterVolume = "MasterVolume";
    static constexpr float DefaultFade = 0.5f;

    /// One that is in a scene, or else a lasting one of its own, which keeps the only listener. False once destroyed.
    static Ref<AudioManager> Instance();

    /// Does its work once, however often it is called; a call made meanwhile waits for it, and one that failed is
    /// tried again by the next caller. Without settings the game runs on in silence.
    Task<> Setup();

    Task<Sound> GetAudioData(AudioKind kind, std::string tag);
    Task<Sound> GetAudioData(AudioKind kind, AudioLoadType loadType, std::string accessKey);
    std::vector<std::string> GetSubCategories(AudioKind kind) const;

    /// With the kind's own name in front, unless it is among them.
    std::vector<std::string> GetAllSubCategories(AudioKind kind) const;

    /// Music replaces the current music, and ends this task and becomes current only once it has faded in.
    /// The result is null for an unknown sound, or when no source is to be had.
    Task<Sound> PlayAsync(AudioKind kind, AudioLoadType loadType, std::string accessKey, float bgmFadeDuration = 0);
    Task<Sound> PlayAsync(AudioKind kind, std::string tag, float bgmFadeDuration = DefaultFade);
    Task<Sound> PlayAsync(PlayAudioData audioData, float bgmFadeDuration = 0);
    Task<Sound> PlayAsync(Sound audioData, float bgmFadeDuration = 0);

    /// Reserves a source, so that the base volume can be set before the sound starts.
    Task<Sound> PrepareAsync(AudioKind kind, AudioLoadType loadType, std::string accessKey);
    Task<Sound> PrepareAsync(AudioKind kind, std::string tag);
    Task<bool> PlayPreparedAsync(Sound audioData, float bgmFadeDuration = DefaultFade);

    /// Ends the oldest play of the sound at once or, when it has none, gives up its preparation.
    void StopAudio(const Sound& audioData);
    void AllStopAudio(AudioKind audioType);
    Task<> StopAudioBgm(Sound audioData, float fadeDuration = DefaultFade);
    Task<> StopAudioCurrentBgm(float fadeDuration = DefaultFade);

    /// Fades them one after another.
    Task<> AllStopAudioBgm(float fadeDuration = DefaultFade);
    Task<> StopAsync(Sound audioData, float bgmFadeDuration = DefaultFade);
    Task<> AllStopAsync(AudioKind audioType, float bgmFadeDuration = DefaultFade);

    Sound GetCurrentBgm() const;
    bool IsPlaying(const Sound& audioData) const;
    bool IsPause(const Sound& audioData) const;
    bool IsStopped(const Sound& audioData) const;
    int GetRemainingAudioSourceCount(AudioKind audioType) const;

    /// One play of the sound.
    void Pause(const Sound& audioData);
    void Resume(const Sound& audioData);
    void PauseByAudioKind(AudioKind audioType);
    void ResumeByAudioKind(AudioKind audioType);
    void PauseBySubCategory(AudioKind audioType, std::string_view subCategory);
    void ResumeBySubCategory(AudioKind audioType, std::string_view subCategory);
    void ResumeAllPaused();

    /// The other sounds: all of them, or those that share the sound's kind, its sub-category, or both.
    void PauseAllExcept(const Sound& audioData);
    void PauseAllExceptByAudioKind(const Sound& audioData);
    void PauseAllExceptBySubCategory(const Sound& audioData);
    void PauseAllExceptByAudioKindAndSubCategory(const Sound& audioData);

    /// Such as "Se_UI_Volume".
    static std::string GetVolumeSaveKey(AudioKind kind, std::string_view subCategory);

    /// These reach the disk with the next save.
    void SetMasterVolume(float volume);
    void SetVolume(AudioKind kind, std::string subCategory, float volume);
    void SetVolume(AudioKind kind, float volume);

    /// A preview is heard in place of the saved volume until it is applied or reset.
    void SetPreviewMasterVolume(float volume);
    void SetPreviewVolume(AudioKind kind, std::string subCategory, float volume);
    void SetPreviewVolume(AudioKind kind, float volume);
    void ApplyPreviewVolume();
    void ResetPreviewVolume();

    bool IsMasterVolumePreview() const { return _volumes.master.IsPreview(); }
    bool IsVolumePreview(std::optional<AudioKind> kind = {}, std::optional<std::string_view> subCategory = {}) const;
    bool IsAnyVolumePreview() const { return IsMasterVolumePreview() || IsVolumePreview(); }

    /// Holds until the sound is next played or prepared.
    void SetBaseVolumeMax(Sound targetAudioData, float volume);

private:
    using PlayPtr = std::shared_ptr<AudioPlay>;
    using SoundFilter = std::function<bool(const AudioData&)>;

    void OnDestroy() override;

    static void Warn(std::string_view message);
    Task<> LoadCatalogues();
    void LoadVolumes();
    Task<> WaitForSetup();
    Task<> Defer(std::function<void()> body);
    bool CheckSetup() const;

    /// Null before set-up, without settings, and for a value that is no kind.
    AudioChannel* ChannelOf(AudioKind kind) const;
    Sound Lookup(AudioKind kind, const SoundFilter& filter) const;
    Task<Sound> Require(AudioKind kind, AudioLoadType loadType, std::string accessKey);
    Task<Sound> Require(AudioKind kind, std::string tag);

    /// The listed plays of every kind whose sound passes the filter.
    std::vector<PlayPtr> PlaysOf(const SoundFilter& filter) const;

    Task<Sound> PlayAudio(Sound sound, float bgmFadeDuration);
    Sound PrepareAudio(const Sound& sound);
    Task<> StartSource(PlayPtr play, float bgmFadeDuration);
    void ApplyVolumes(const SoundFilter& filter);
    void ApplyGroupVolume(const VolumeTable::Group& group, float volume);

    OneAtATime _setup;
    bool _isInitialize = false;
    Asset<SO_AudioSettings> _audioSettings;
    std::vector<std::shared_ptr<AudioData>> _catalogue;
    std::map<AudioKind, std::shared_ptr<AudioChannel>> _channels;
    VolumeTable _volumes;

    ORVALE_FIELDS(AudioManager, Component)
};

}  // namespace orvale
