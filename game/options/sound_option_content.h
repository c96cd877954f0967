#pragma once

#include <array>

#include "framework/media/audio/audio_manager.h"
#include "framework/presentation/controls/slider_ex.h"
#include "framework/presentation/text/text_controller.h"
#include "game/common/options/game_option.h"
#include "game/options/option_content_base.h"

namespace orvale {

struct VolumeRow {
    Ref<SliderEx> slider;
    Ref<TextController> valueTextController;

    /// What is heard while the slider is held, if anything.
    std::string sampleAccesskey;

    ORVALE_RECORD(VolumeRow, slider, valueTextController, sampleAccesskey)
};

/// The tab with the five volumes. Each is heard at once, as a preview that an apply commits and anything else drops.
class SoundOptionContent final : public OptionContentBase, public IOptionEditor<GameOption::SoundOption> {
public:
    Task<> InitializeAsync(float deltaTime) override;
    std::string ContentTag() const override { return "SoundOption"; }
    void Reset() override;
    bool IsDirty() const override;
    GameOption::SoundOption Edited() const override { return _edited; }

    /// In place of the one that is playing. An empty key plays nothing.
    Task<> PlaySampleSound(AudioKind audiokind, std::string accesskey);
    void StopSampleSound();

private:
    /// Ties a row to its setting, and to the sounds that it governs.
    struct Channel {
        VolumeRow SoundOptionContent::* row;
        int GameOption::SoundOption::* volume;
        void (*preview)(AudioManager& audio, float volume);
    };
    static const std::array<Channel, 5> Channels;

    void OnDestroy() override;
    void Bind(const Channel& channel);
    void ShowSettings();

    VolumeRow _master, _music, _ambience, _sfx, _ui;

    GameOption::SoundOption _edited;
    Ref<AudioManager> _audio;
    AudioManager::Sound _sample;

    /// Grows with each stop, which is how a sample that starts late learns that its slider has been let go.
    int _sampleGeneration = 0;

    ORVALE_FIELDS(SoundOptionContent, OptionContentBase, _master, _music, _ambience, _sfx, _ui)
};

}  // namespace orvale
