#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/maths/vector.h"
#include "protocol/server_address.h"

namespace CLI {
class App;
}

namespace orvale {

/// What the command line says, for the game and the driver alike.
struct Options {
    std::filesystem::path dataFolder;

    /// None for a server of the game's own.
    std::optional<protocol::ServerAddress> server;

    std::optional<Vector2Int> windowSize;
    bool isFullscreen = false;

    /// A folder laid over the shipped content, and the scene to begin with: for looking at one piece by itself.
    std::filesystem::path contentFolder;
    std::string firstScene = "BootScene";
};

/// Makes the parser fill `options`.
void DeclareOptions(CLI::App& parser, Options& options);

}  // namespace orvale
