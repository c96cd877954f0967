/*
 * Sets the master, group and base volumes and carries them to the sources of the listed plays. The
 * setters work through `Defer`, so they return at once and take effect after set-up, at least a
 * frame later. A saved volume goes into the table and the save data, a preview into the table
 * alone. `ApplyPreviewVolume` turns previews into saved volumes through the ordinary setters, and
 * `ResetPreviewVolume` drops them and works out the source volumes anew.
 */
#include <fmt/format.h>

#include "engine/maths/scalar.h"
#include "framework/core/save/save_file.h"
#include "framework/media/audio/audio_manager.h"
#include "framework/media/audio/audio_play.h"

namespace orvale {
namespace {

bool AnySound(const AudioData&) {
    return true;
}

}  // namespace

std::string AudioManager::GetVolumeSaveKey(AudioKind kind, std::string_view subCategory) {
    return fmt::format("{}_{}_Volume", EnumName(kind), subCategory);
}

void AudioManager::LoadVolumes() {
    const SaveFile& save = SaveFile::Instance();
    _volumes.master.saved = save.GetFloat(MasterVolume, VolumeSetting::Default);
    for (const auto& [kind, kindName] : Enumerators<AudioKind>()) {
        // Includes the kind's own name, so each kind gets a group even without settings.
        for (const std::string& name : GetAllSubCategories(kind)) {
            _volumes.groups[{kind, name}].saved = save.GetFloat(GetVolumeSaveKey(kind, name), VolumeSetting::Default);
        }
    }
}

Task<> AudioManager::Defer(std::function<void()> body) {
    co_await WaitForSetup();
    // The caller may have returned long before this, so a body must hold its values by copy.
    body();
}

void AudioManager::SetMasterVolume(float volume) {
    Defer([this, volume] {
        _volumes.master.saved = volume;
        SaveFile::Instance().SetFloat(MasterVolume, volume);
        for (const AudioPlayPtr& play : PlaysOf(AnySound)) {
            // With a base of 0.8, a group at 0.5 and a new master of 0.5 the source gets 0.2.
            play->source->volume = play->sound->volume.max * _volumes.GroupOf(*play->sound).Current() * volume;
        }
    }).Forget();
}

void AudioManager::SetVolume(AudioKind kind, std::string subCategory, float volume) {
    Defer([=, this] {
        _volumes.groups[{kind, subCategory}].saved = volume;
        SaveFile::Instance().SetFloat(GetVolumeSaveKey(kind, subCategory), volume);
        ApplyGroupVolume({kind, subCategory}, volume);
    }).Forget();
}

void AudioManager::SetVolume(AudioKind kind, float volume) {
    for (const std::string& name : GetAllSubCategories(kind)) SetVolume(kind, name, volume);
}

void AudioManager::SetPreviewMasterVolume(float volume) {
    Defer([this, volume] {
        _volumes.master.preview = volume;
        ApplyVolumes(AnySound);
    }).Forget();
}

void AudioManager::SetPreviewVolume(AudioKind kind, std::string subCategory, float volume) {
    Defer([=, this] {
        _volumes.groups[{kind, subCategory}].preview = volume;
        ApplyGroupVolume({kind, subCategory}, volume);
    }).Forget();
}

void AudioManager::SetPreviewVolume(AudioKind kind, float volume) {
    for (const std::string& name : GetAllSubCategories(kind)) SetPreviewVolume(kind, name, volume);
}

void AudioManager::ApplyPreviewVolume() {
    // Ends the preview and hands on its value in one step.
    const auto take = [](VolumeSetting& setting) { return std::exchange(setting.preview, VolumeSetting::NoPreview); };
    Defer([this, take] {
        if (_volumes.master.IsPreview()) SetMasterVolume(take(_volumes.master));
        for (auto& [group, setting] : _volumes.groups) {
            // `SetVolume` writes a frame or more later, so the map does not change while it is
            // walked.
            if (setting.IsPreview()) SetVolume(group.first, group.second, take(setting));
        }
    }).Forget();
}

void AudioManager::ResetPreviewVolume() {
    Defer([this] {
        _volumes.master.preview = VolumeSetting::NoPreview;
        for (auto& [group, setting] : _volumes.groups) setting.preview = VolumeSetting::NoPreview;
        // Comes last, because `Effective` must see the master and the groups without their
        // previews.
        ApplyVolumes(AnySound);
    }).Forget();
}

bool AudioManager::IsVolumePreview(std::optional<AudioKind> kind, std::optional<std::string_view> subCategory) const {
    for (const auto& [group, setting] : _volumes.groups) {
        // An argument left out matches everything; the master is not looked at here.
        const bool isAskedAbout = (!kind || group.first == kind) && (!subCategory || group.second == *subCategory);
        if (isAskedAbout && setting.IsPreview()) return true;
    }
    return false;
}

void AudioManager::SetBaseVolumeMax(Sound targetAudioData, float volume) {
    Defer([=, this] {
        if (!_audioSettings || !targetAudioData) return;
        // Changes the shared sound, not one play, so every listed play of it follows. A volume of
        // 1.4 becomes 1.
        targetAudioData->volume.max = Clamp01(volume);
        ApplyVolumes([&](const AudioData& sound) { return sound.Tag() == targetAudioData->Tag(); });
    }).Forget();
}

void AudioManager::ApplyVolumes(const SoundFilter& filter) {
    // Relies on each listed play holding a source.
    for (const AudioPlayPtr& play : PlaysOf(filter)) play->source->volume = _volumes.Effective(*play->sound);
}

void AudioManager::ApplyGroupVolume(const VolumeTable::Group& group, float volume) {
    const auto isInGroup = [&](const AudioData& sound) {
        // Both parts must match: a change to `Se` "UI" leaves `Bgm` "UI" as it is.
        return group == std::pair(sound.AudioKind(), sound.subCategory);
    };
    for (const AudioPlayPtr& play : PlaysOf(isInGroup)) {
        play->source->volume = _volumes.master.Current() * (volume * play->sound->volume.max);
    }
}

}  // namespace orvale
