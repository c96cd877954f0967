/*
 * Runs the whole game for a benchmark, with frames stepped by the caller instead of the main loop.
 * The constructor puts the clock in place, wires the game in a temporary folder named after the
 * process, and steps until the first scene has loaded. The destructor quits the runtime and
 * deletes that folder.
 */
#include "benchmarks/game_run.h"

#include <chrono>
#include <fstream>

#include <fmt/format.h>
#include <unistd.h>

#include "app/start_up.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/system/application.h"
#include "engine/system/screen.h"

namespace orvale {

constexpr int FramesPerSecond = 30;
constexpr double FrameSeconds = 1.0 / FramesPerSecond;

GameRun::GameRun(std::string_view firstScene, GameClock clock)
    : _folder(std::filesystem::temp_directory_path() / fmt::format("orvale-bench-{}", getpid())) {
    if (clock == GameClock::Stepped) {
        _steppedClock = std::make_shared<SteppedClock>();
        Provide<Clock>(_steppedClock);
    } else {
        Provide<Clock>(std::make_shared<Clock>());
    }
    // The game's log would bury the figures: only its errors are let through.
    Log::Redirect([](Log::Severity severity, std::string_view line) {
        if (severity == Log::Severity::Error) fmt::print(stderr, "{}\n", line);
    });
    Screen::Instance().surfaceSize = {1280, 720};
    Options options;
    options.dataFolder = _folder;
    Wire(options);
    // Loading goes on only as frames are played, so the constructor steps them itself.
    _start = StartGame(_runtime, firstScene);
    while (!_start.IsDone()) Step();
    _start.Result();
    // As the boot scene, which these runs leave out, does.
    Application::Instance().targetFrameRate = FramesPerSecond;
}

GameRun::~GameRun() {
    // The runtime quits before its data folder is removed.
    _runtime.Quit();
    Log::Redirect({});
    std::error_code ignored;
    // With an error code given, a failed removal is ignored instead of throwing out of the
    // destructor.
    std::filesystem::remove_all(_folder, ignored);
}

double GameRun::Step() {
    // The stepped clock is null under the real clock, and so also tells the two modes apart.
    if (_steppedClock) {
        _steppedClock->Advance(FrameSeconds);
    } else {
        _pacer.SleepUntilNextFrame();
    }
    const auto start = std::chrono::steady_clock::now();
    _runtime.Step();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The condition is checked before each frame and once more after the last, so a length of zero
// plays nothing but still gives an answer.
bool GameRun::StepUntil(const std::function<bool()>& condition, double seconds) {
    for (double played = 0; played < seconds; played += FrameSeconds) {
        if (condition()) return true;
        Step();
    }
    return condition();
}

void GameRun::StepFor(double seconds) {
    StepUntil([] { return false; }, seconds);
}

bool IsInScene(std::string_view scene) {
    return World::Instance().MainScene()->name == scene;
}

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    double pages = 0, resident = 0;
    statm >> pages >> resident;
    // The kernel counts in pages: 25,000 resident pages of 4,096 bytes give 102.4 megabytes. If
    // the file cannot be read, the result is zero.
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

}  // namespace orvale
