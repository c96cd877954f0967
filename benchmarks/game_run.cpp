#include "benchmarks/game_run.h"

#include <fstream>

#include <fmt/format.h>
#include <unistd.h>

#include "app/start_up.h"
#include "engine/base/log.h"
#include "engine/system/screen.h"

namespace orvale {

constexpr double FrameSeconds = 1.0 / 30;

GameRun::GameRun(std::string_view firstScene)
    : _folder(std::filesystem::temp_directory_path() / fmt::format("orvale-bench-{}", getpid())) {
    Provide<Clock>(_clock);
    // The game's log would bury the figures: only its errors are let through.
    Log::Redirect([](Log::Severity severity, std::string_view line) {
        if (severity == Log::Severity::Error) fmt::print(stderr, "{}\n", line);
    });
    Screen::Instance().surfaceSize = {1280, 720};
    Options options;
    options.dataFolder = _folder;
    Wire(options);
    _start = StartGame(_runtime, firstScene);
    while (!_start.IsDone()) Step();
    _start.Result();
}

GameRun::~GameRun() {
    _runtime.Quit();
    Log::Redirect({});
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}

void GameRun::Step() {
    _clock->Advance(FrameSeconds);
    _runtime.Step();
}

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

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    double pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

}  // namespace orvale
