#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/base/enum_names.h"

namespace orvale {

/// The kinds of asset, by the extension of their addresses.
enum class IdentifierType {
    Unknown,
    Scene,
    Mould,
    Material,
    Animation,
    Controller,
    Asset,
    Json,
    Ttf,
    Otf,
    Wav,
    Mp3,
    Mp4,
    Png
};
BOOST_DESCRIBE_ENUM(IdentifierType, Unknown, Scene, Mould, Material, Animation, Controller, Asset, Json, Ttf, Otf, Wav,
                    Mp3, Mp4, Png)

namespace IdentifierHelper {

/// With its dot; empty for an unknown kind.
inline std::string GetIdentifier(IdentifierType identifierType) {
    constexpr std::array Extensions{"",      ".tableau", ".mould", ".mat", ".anim", ".controller", ".asset",
                                    ".json", ".ttf",     ".otf",   ".wav", ".mp3",  ".mp4",        ".png"};
    const auto index = static_cast<size_t>(identifierType);
    return index < Extensions.size() ? Extensions[index] : "";
}

/// `target` with the kind's extension, unless it has it already.
inline std::string CheckIdentifier(IdentifierType identifierType, std::string_view target) {
    const std::string extension = GetIdentifier(identifierType);
    return std::string(target) + (target.ends_with(extension) ? "" : extension);
}

}  // namespace IdentifierHelper

}  // namespace orvale
