/*
 * Keeps an edited copy of the volumes beside the saved ones, and lets the player hear a change
 * before it is applied. One table ties each row of controls to its setting and its preview call,
 * and binding, showing and comparing all loop over it. Moving a slider writes the edited copy and
 * previews the sound; pressing it starts a sample, and letting go stops that. Nothing here writes
 * the settings back: `Edited` hands out the copy.
 */
#include "game/options/sound_option_content.h"

#include <algorithm>

#include "framework/presentation/controls/slider_ex_func.h"
#include "game/common/options/option_manager.h"

namespace orvale {
namespace {

using Volumes = GameOption::SoundOption;

// The music volume also governs the effects under "Location", so both are previewed together.
void PreviewMusic(AudioManager& audio, float volume) {
    audio.SetPreviewVolume(AudioKind::Bgm, volume);
    audio.SetPreviewVolume(AudioKind::Se, "Location", volume);
}

}  // namespace

// A volume without an entry here would be neither bound, shown nor compared by `IsDirty`.
const std::array<SoundOptionContent::Channel, 5> SoundOptionContent::Channels{{
    {&SoundOptionContent::_master, &Volumes::masterVolume,
     [](AudioManager& audio, float volume) { audio.SetPreviewMasterVolume(volume); }},
    {&SoundOptionContent::_music, &Volumes::musicVolume, PreviewMusic},
    {&SoundOptionContent::_ambience, &Volumes::ambienceVolume,
     [](AudioManager& audio, float volume) { audio.SetPreviewVolume(AudioKind::Se, "Amb", volume); }},
    {&SoundOptionContent::_sfx, &Volumes::sfxVolume,
     [](AudioManager& audio, float volume) { audio.SetPreviewVolume(AudioKind::Se, "SFX", volume); }},
    {&SoundOptionContent::_ui, &Volumes::uiVolume,
     [](AudioManager& audio, float volume) { audio.SetPreviewVolume(AudioKind::Se, "UI", volume); }},
}};

Task<> SoundOptionContent::InitializeAsync(float deltaTime) {
    co_await OptionContentBase::InitializeAsync(deltaTime);
    // Set before any slider is bound, since a change handler dereferences it.
    _audio = AudioManager::Instance();
    for (const Channel& channel : Channels) Bind(channel);
    ShowSettings();
}

void SoundOptionContent::Bind(const Channel& channel) {
    const VolumeRow& row = this->*channel.row;
    // The captured references outlive the handler's use: the row is a member of this object, and
    // the channel lies in a static table.
    const auto onChange = [this, &channel, &row](int value) {
        row.valueTextController->SetText(std::to_string(value));
        _edited.*channel.volume = value;
        channel.preview(*_audio, row.slider->ConvertValue(static_cast<float>(value)));
    };

    row.slider->SetBeginSe(AudioLoadType::Key, "CommonButton");
    SliderExFunc::ObserveValueChangedAddTo(row.slider, onChange, this);
    SliderExFunc::ObservePointerDownAddTo(
        row.slider, [this, &row] { PlaySampleSound(AudioKind::Se, row.sampleAccesskey).Forget(); }, this);
    SliderExFunc::ObservePointerUpAddTo(row.slider, [this] { StopSampleSound(); }, this);
}

void SoundOptionContent::ShowSettings() {
    _edited = OptionManager::Instance().SoundOption();
    for (const Channel& channel : Channels) {
        const VolumeRow& row = this->*channel.row;
        row.slider->SetValue(static_cast<float>(_edited.*channel.volume), /*isConvert=*/true);
        row.valueTextController->SetText(std::to_string(_edited.*channel.volume));
    }
}

// Previews are dropped last, so that none set off by moving the sliders back can remain.
void SoundOptionContent::Reset() {
    ShowSettings();
    _audio->ResetPreviewVolume();
}

// Compares values, not moves: a slider taken from 50 to 70 and back to 50 leaves nothing to apply.
bool SoundOptionContent::IsDirty() const {
    const Volumes& settings = OptionManager::Instance().SoundOption();
    return std::ranges::any_of(
        Channels, [&](const Channel& channel) { return _edited.*channel.volume != settings.*channel.volume; });
}

Task<> SoundOptionContent::PlaySampleSound(AudioKind audiokind, std::string accesskey) {
    StopSampleSound();
    if (accesskey.empty()) co_return;

    // Playing may take a while to start. If a press makes the generation 1 and the release makes
    // it 2 during the wait, 1 no longer matches, and the late sample is stopped instead of kept.
    const int generation = _sampleGeneration;
    const AudioManager::Sound sample = co_await _audio->PlayAsync(audiokind, AudioLoadType::Key, accesskey);
    if (generation == _sampleGeneration) {
        _sample = sample;
    } else {
        _audio->StopAudio(sample);
    }
}

void SoundOptionContent::StopSampleSound() {
    ++_sampleGeneration;
    if (_sample) _audio->StopAudio(std::exchange(_sample, nullptr));
}

// Without `_audio`, initialisation never got as far as binding a slider, so there is nothing to
// undo.
void SoundOptionContent::OnDestroy() {
    // The screen can also be taken away from under the player, as when a partner starts the shift.
    if (!_audio) return;
    StopSampleSound();
    if (_audio->IsAnyVolumePreview()) _audio->ResetPreviewVolume();
}

}  // namespace orvale
