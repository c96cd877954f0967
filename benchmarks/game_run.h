#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/runtime/frame_pacer.h"
#include "engine/runtime/runtime.h"
#include "engine/tasks/task.h"
#include "engine/time/clock.h"

namespace orvale {

/// How the clock of a `GameRun` moves.
enum class GameClock {
    /// A thirtieth of a second a frame, however long the frame took, and whatever works beside the main loop is
    /// waited for inside the frame: the same frames on any machine.
    Stepped,
    /// As in the game itself: the machine's clock, with frames held to 30 a second, and loads and films decoding
    /// beside the main loop while it goes on.
    Real,
};

/// The whole game, wired as the program wires it, on the shipped content and a new data folder, with its own server
/// in-process. It starts in one scene, and the bench steps its frames.
class GameRun {
public:
    explicit GameRun(std::string_view firstScene, GameClock clock = GameClock::Stepped);
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;
    ~GameRun();

    /// Plays a frame, and gives the seconds that took. Under the real clock it first sleeps out what is left of the
    /// frame before, as the game's loop does after drawing; the sleep is not counted.
    double Step();

    /// Steps until the condition holds, for at most as many frames as that many seconds hold at 30 a second; gives
    /// whether it held.
    bool StepUntil(const std::function<bool()>& condition, double seconds);
    void StepFor(double seconds);

    /// Under the real clock, when the next frame is due.
    std::chrono::steady_clock::time_point NextFrame() const { return _pacer.NextFrame(); }

private:
    std::filesystem::path _folder;
    std::shared_ptr<SteppedClock> _steppedClock;
    FramePacer _pacer;
    Runtime _runtime;
    Task<> _start;
};

/// Whether the main scene is the one of that name.
bool IsInScene(std::string_view scene);

/// The resident memory of this process now, in megabytes.
double ResidentMegabytes();

}  // namespace orvale
