/*
 * Reads the command line, opens the window, wires the game and runs the main loop on the task that
 * loads the first scene.
 */
#include <CLI/CLI.hpp>

#include "app/start_up.h"
#include "engine/base/log.h"
#include "engine/runtime/main_loop.h"
#include "engine/system/quit_signals.h"

int main(int argc, char** argv) try {
    using namespace orvale;

    Options options;
    CLI::App parser("Orvale: watch the cameras through the night, and report what changes.", "orvale");
    DeclareOptions(parser, options);
    // On a bad option, --help or --version this macro returns from main, so no window is opened.
    CLI11_PARSE(parser, argc, argv);

    QuitSignals::Catch();
    Window window({.title = "Orvale", .size = options.windowSize, .isFullscreen = options.isFullscreen});
    Runtime runtime;
    Wire(options);
    RunMainLoop(runtime, window, StartGame(runtime, options.firstScene));
} catch (const std::exception& error) {
    orvale::Log::Error(fmt::format("Orvale cannot run. {}", error.what()));
    return 1;
}
