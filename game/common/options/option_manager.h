#pragma once

#include <concepts>
#include <functional>

#include "engine/base/event.h"
#include "engine/base/ordered_map.h"
#include "engine/tasks/task.h"
#include "framework/core/managers/singleton.h"
#include "game/common/options/option_content.h"

namespace orvale {

/// Keeps the player's settings for the whole run: loads them, saves them, and applies them group by group.
/// The volumes are only kept here. The `AudioManager` plays at its own, which the options screen moves in step.
class OptionManager final : public Singleton<OptionManager> {
public:
    using OptionType = GameOption::OptionType;

    static constexpr int MaxBrightnessLevel = 10;
    static constexpr int MaxBrightness = 255;

    /// Of the filter over a thermography picture, at any brightness.
    static constexpr float ThermoFilterAlpha = 200.f / 255;

    /// Loads and applies the settings, once a run. It never has to wait.
    Task<> Setup();
    bool IsSetupComplete() const { return _isSetupComplete; }
    void Reload();

    /// What the save holds. A language that is not supported is read as Japanese.
    static GameOption Load();

    /// Also writes the save's file.
    void Save() const;

    /// Runs the apply actions in the order they were first set.
    void Apply() const;

    /// Takes the edited values of a tab, without saving or applying them.
    void SetContent(const IOptionContent& content);
    void SetLanguageType(LanguageType languageType) { _settings.graphicOption.languageType = languageType; }

    /// Shows the language at once and puts it in the save, whose file is written later.
    void OnlySaveApplyLanguageType(LanguageType languageType);

    const GameOption& Settings() const { return _settings; }
    const GameOption::GraphicOption& GraphicOption() const { return _settings.graphicOption; }
    const GameOption::SoundOption& SoundOption() const { return _settings.soundOption; }
    const GameOption::OptionBase& GetOption(OptionType type) const;

    template <class T>
    const T& GetOption() const {
        if constexpr (std::same_as<T, GameOption::GraphicOption>) {
            return GraphicOption();
        } else {
            static_assert(std::same_as<T, GameOption::SoundOption>, "未対応のオプション型");
            return SoundOption();
        }
    }

    /// Replaces the kind's action. It is not called when the kind's group is no `T`.
    template <class T>
    void SetApplyAction(OptionType kind, std::function<void(const T&)> action) {
        _applyActionList[kind] = [action = std::move(action)](const GameOption::OptionBase& group) {
            if (const T* typed = dynamic_cast<const T*>(&group)) action(*typed);
        };
    }
    void DelApplyAction(OptionType kind) { _applyActionList.erase(kind); }

    /// Holds the level within 1 and 10, and leaves the settings as they are.
    void ApplyBrightness(int level);
    void SetupBrightness(int level) { ApplyBrightness(level); }

    /// As last applied: the level, a tenth of it, and that out of 255.
    int BrightnessLevel() const { return _brightnessLevel; }
    float BrightnessPercent() const { return static_cast<float>(_brightnessLevel) / MaxBrightnessLevel; }
    int Brightness() const;
    bool IsSwipeInverted() const { return _isSwipeInverted; }

    Event<const GameOption::SoundOption&> OnSoundApplyNotification;

private:
    void ApplyGraphic(const GameOption::GraphicOption& group);
    void ApplySound(const GameOption::SoundOption& group) const;

    GameOption _settings;
    OrderedMap<OptionType, std::function<void(const GameOption::OptionBase&)>> _applyActionList;
    int _brightnessLevel = _settings.graphicOption.brightnessLevel;
    bool _isSwipeInverted = false;
    bool _isSetupComplete = false;
};

}  // namespace orvale
