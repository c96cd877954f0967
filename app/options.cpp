/*
 * Declares the command line's options and turns their text into the fields of Options. Plain
 * values are written by the parser itself, while the server and the window size pass through
 * parsing functions that throw a validation error, which the parser reports like any other bad
 * argument.
 */
#include "app/options.h"

#include <cstdlib>
#include <sstream>

#include <CLI/CLI.hpp>

#include "app/version.h"

namespace orvale {
namespace {

std::filesystem::path DefaultDataFolder() {
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        // An unset variable becomes an empty path, which is not absolute, so below it is treated
        // like a relative XDG_DATA_HOME: both fall back to the folder under HOME.
        return std::filesystem::path(value ? value : "");
    };
    const auto dataHome = variable("XDG_DATA_HOME");
    return (dataHome.is_absolute() ? dataHome : variable("HOME") / ".local/share") / "orvale";
}

Vector2Int ParseWindowSize(const std::string& text) {
    constexpr int LongestSide = 8192;
    Vector2Int size;
    char separator = 0;
    std::istringstream stream(text);
    // The end of the stream must be reached by reading the height: "1280x720" passes, but
    // "1280x720p" leaves a letter behind and is refused.
    const bool isWellFormed = stream >> size.x >> separator >> size.y && separator == 'x' && stream.eof();
    if (!isWellFormed || std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > LongestSide) {
        throw CLI::ValidationError("--window", "expected a size such as 1280x720");
    }
    return size;
}

protocol::ServerAddress ParseServer(const std::string& text) {
    const auto address = protocol::ServerAddress::Parse(text);
    if (!address) throw CLI::ValidationError("--server", "expected the https:// address that orvale-server prints");
    return *address;
}

}  // namespace

// The setters keep a reference to the options, which must therefore outlive the parsing.
void DeclareOptions(CLI::App& parser, Options& options) {
    parser.set_version_flag("--version", Version());

    // This must come before the option is added, because capture_default_str copies the value of
    // that moment into the help text.
    options.dataFolder = DefaultDataFolder();
    parser.add_option("--data-dir", options.dataFolder, "Where the save, the cache and the log are kept")
        ->type_name("DIR")
        ->capture_default_str();

    const auto setServer = [&options](const std::string& text) { options.server = ParseServer(text); };
    parser
        .add_option_function<std::string>("--server", setServer,
                                          "The server to play on, as it prints it; needed for co-op")
        ->type_name("URL");

    const auto setSize = [&options](const std::string& text) { options.windowSize = ParseWindowSize(text); };
    auto* window = parser.add_option_function<std::string>("--window", setSize, "The window's size")->type_name("WxH");
    // Giving both this flag and a window size is a parse error.
    parser.add_flag("--fullscreen", options.isFullscreen, "Fill the display")->excludes(window);

    parser.add_option("--content", options.contentFolder, "Lay a folder over the game's content")
        ->type_name("DIR")
        ->check(CLI::ExistingDirectory.description(""))
        ->group("For developers");
    parser.add_option("--scene", options.firstScene, "The scene to begin with")
        ->type_name("NAME")
        ->capture_default_str()
        ->group("For developers");
}

}  // namespace orvale
