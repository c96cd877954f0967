#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/runtime/runtime.h"
#include "engine/tasks/task.h"
#include "engine/time/clock.h"

namespace orvale {

/// The whole game, wired as the program wires it, on the shipped content and a new data folder, with its own server
/// in-process. It starts in one scene, and its frames are stepped at 30 a second of a clock that only the bench moves.
class GameRun {
public:
    explicit GameRun(std::string_view firstScene);
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;
    ~GameRun();

    void Step();

    /// Steps until the condition holds, for at most that many seconds of the game's clock; gives whether it held.
    bool StepUntil(const std::function<bool()>& condition, double seconds);
    void StepFor(double seconds);

private:
    std::filesystem::path _folder;
    std::shared_ptr<SteppedClock> _clock = std::make_shared<SteppedClock>();
    Runtime _runtime;
    Task<> _start;
};

/// The resident memory of this process now, in megabytes.
double ResidentMegabytes();

}  // namespace orvale
