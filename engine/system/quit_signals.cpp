#include "engine/system/quit_signals.h"

#include <atomic>
#include <csignal>

namespace orvale::QuitSignals {
namespace {

std::atomic<bool> wereCaught = false;

}  // namespace

void Catch() {
    struct sigaction action{};
    action.sa_handler = [](int) { wereCaught = true; };
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);

    // A peer that hangs up must cost a failed write, not the process.
    std::signal(SIGPIPE, SIG_IGN);
}

bool WereCaught() {
    return wereCaught;
}

}  // namespace orvale::QuitSignals
