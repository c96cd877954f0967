#pragma once

/// Turns SIGINT and SIGTERM into a wish to quit, which a loop asks about between frames.
namespace orvale::QuitSignals {

/// The same signal a second time ends the process at once, in case the loop is stuck.
void Catch();
bool WereCaught();

}  // namespace orvale::QuitSignals
