#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/enum_names.h"

/// The game's scenes. Each is the file "Assets/Scenes/NAME.tableau".
namespace orvale::SceneInfo {

enum class Kind {
    BootScene,
    TitleScene,
    WrittenOathScene,
    PreStartWarningScene,
    ModeSelectScene,
    HomeScene,
    MultiHomeScene,
    InGameScene,
    MultiInGameScene,
    ResultScene,
    MultiResultScene,
};
BOOST_DESCRIBE_ENUM(Kind, BootScene, TitleScene, WrittenOathScene, PreStartWarningScene, ModeSelectScene, HomeScene,
                    MultiHomeScene, InGameScene, MultiInGameScene, ResultScene, MultiResultScene)

/// Both throw for a scene that is not in the list.
std::string GetName(Kind kind);
Kind GetKind(std::string_view name);

std::vector<std::string> GetNames();

}  // namespace orvale::SceneInfo
