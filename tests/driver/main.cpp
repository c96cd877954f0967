/*
 * Reads commands from standard input and prints one JSON answer for each, until the game quits or
 * the input ends. In real time, frames also play whenever no command is waiting; otherwise only
 * commands move the game once it has started. An exception that escapes, such as a failed start,
 * is logged and ends the program with 1.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "engine/base/log.h"
#include "engine/system/quit_signals.h"
#include "tests/driver/command_reader.h"
#include "tests/driver/driver.h"
#include "tests/driver/rehearsal_entries.h"

int main(int argc, char** argv) try {
    using namespace orvale;

    DriverOptions options;
    CLI::App parser("Plays Orvale without a window: one command a line in, one line of JSON out.", "orvale-drive");
    DeclareOptions(parser, options);
    parser.add_flag("--real-time", options.isRealTime, "Follow the real clock, also between commands");
    parser.add_option("--seed", options.seed, "Seed the random source")->type_name("N");
    parser.footer(Driver::Usage());
    CLI11_PARSE(parser, argc, argv);

    QuitSignals::Catch();
    // Comes before the driver, whose constructor already loads the first scene.
    RegisterRehearsalEntries();
    Driver driver(options);
    CommandReader commands;
    while (!driver.IsQuitting() && !commands.HasEnded()) {
        // With the clock stopped there is nothing to do between commands but to notice a signal.
        const auto patience = std::chrono::milliseconds(options.isRealTime ? 0 : 100);
        if (const auto command = commands.Next(patience)) {
            // The flush in endl lets a program at the other end of a pipe read the answer before
            // it sends more.
            std::cout << driver.Answer(*command) << std::endl;
        } else if (options.isRealTime) {
            driver.PlayFrame();
        }
    }
    driver.Quit();
} catch (const std::exception& error) {
    orvale::Log::Error(fmt::format("Orvale cannot run. {}", error.what()));
    return 1;
}
