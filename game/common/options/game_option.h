#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/core/settings/language_type.h"

namespace orvale {

/// The player's settings, with the values of a first run.
struct GameOption {
    enum class OptionType { Graphic, Sound };

    struct OptionBase {
        virtual ~OptionBase() = default;
    };

    struct GraphicResolution {
        int width = 0;
        int height = 0;
    };

    struct GraphicOption : OptionBase {
        /// These three are neither saved nor applied: the window follows the command line.
        bool isFullScreen = false;
        std::optional<GraphicResolution> resolution;
        bool isVsync = false;

        /// From 1 to 10.
        int brightnessLevel = 5;
        LanguageType languageType = LanguageType::Ja;
        bool isSwipeInverted = false;
    };

    /// The positions of the sliders, from 0 to 100.
    struct SoundOption : OptionBase {
        int masterVolume = 50;
        int musicVolume = 50;
        int ambienceVolume = 50;
        int sfxVolume = 50;
        int uiVolume = 50;
    };

    static constexpr std::string_view Prefix = "GameOption";

    /// The save's key for a setting.
    static std::string GetKey(std::string_view name) { return std::string(Prefix) + "_" + std::string(name); }

    GraphicOption graphicOption;
    SoundOption soundOption;
};

}  // namespace orvale
